// Local queue service for integration tests: node queue-server.js PORT
// Serves the JSON and Query protocols on 127.0.0.1 only and exits when its parent goes away.
"use strict";
const path = require("path");

const port = Number(process.argv[2]);
if (!Number.isInteger(port) || port <= 0 || port > 65535) {
  console.error("usage: node queue-server.js PORT");
  process.exit(2);
}
const sqs = require(require.resolve("local-aws-sqs", { paths: [path.join(__dirname, "node")] }));
sqs.createSqsServer({ port, hostname: "127.0.0.1" }).then(
  () => console.error(`queue server listening on 127.0.0.1:${port}`),
  (err) => {
    console.error(`queue server failed to start: ${err && err.message}`);
    process.exit(1);
  });
process.on("SIGTERM", () => process.exit(0));
process.on("SIGINT", () => process.exit(0));
