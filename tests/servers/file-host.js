// A local file host: node file-host.js PORT DIR serves the files under DIR on 127.0.0.1 (GET and
// HEAD, with an ETag so a client's If-None-Match gets 304) and nothing outside it.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const path = require("path");

const port = Number(process.argv[2]);
const root = process.argv[3] && path.resolve(process.argv[3]);
if (!Number.isInteger(port) || port < 0 || port > 65535 || !root) {
  console.error("usage: node file-host.js PORT DIR");
  process.exit(2);
}

const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://127.0.0.1");
  const file = path.resolve(root, "." + decodeURIComponent(url.pathname));
  if (req.method !== "GET" && req.method !== "HEAD") {
    res.writeHead(405, { Allow: "GET, HEAD" }).end();
    return;
  }
  if (file !== root && !file.startsWith(root + path.sep)) {
    res.writeHead(404).end();
    return;
  }
  fs.readFile(file, (err, body) => {
    console.log(`${req.method} ${url.pathname} ${err ? 404 : 200}`);
    if (err) {
      res.writeHead(404).end();
      return;
    }
    const etag = '"' + crypto.createHash("sha1").update(body).digest("hex") + '"';
    if (req.headers["if-none-match"] === etag) {
      res.writeHead(304, { ETag: etag }).end();
      return;
    }
    const type = file.endsWith(".json") ? "application/json" : "application/octet-stream";
    res.writeHead(200, { "Content-Type": type, "Content-Length": body.length, ETag: etag });
    res.end(req.method === "HEAD" ? undefined : body);
  });
});
server.listen(port, "127.0.0.1", () => console.log(`file host listening on 127.0.0.1:${server.address().port}`));
server.on("error", (err) => {
  console.error(`file host failed to start: ${err.message}`);
  process.exit(1);
});
process.on("SIGTERM", () => process.exit(0));
process.on("SIGINT", () => process.exit(0));
