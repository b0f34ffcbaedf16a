// Writes a remote settings file and an A/B test file that open every time-limited mode of the
// game on one machine: the holiday bikes, the World Tour and the tournaments run from yesterday to
// DAYS days from now, and every A/B test draws the group that shows its feature.
//   node sample-settings.js OUTDIR [DAYS]
// The files go to OUTDIR/velkor/ and OUTDIR/velkorpro/ (the free and the paid edition's paths);
// the multiplayer settings, which both editions read from the same path, to OUTDIR/velkor/.
// Dates are enciphered as the game reads them: Base64 of "yyyy/MM/dd HH:mm:ss" (UTC), each byte
// exclusive-or'ed with the 6-byte key of the setting holiday_date_key (VELKOR_HOLIDAY_DATE_KEY,
// else the game's default).
"use strict";
const fs = require("fs");
const path = require("path");

const out = process.argv[2];
const days = process.argv[3] === undefined ? 60 : Number(process.argv[3]);
if (!out || !Number.isInteger(days) || days < 1) {
  console.error("usage: node sample-settings.js OUTDIR [DAYS]");
  process.exit(2);
}
const keyHex = process.env.VELKOR_HOLIDAY_DATE_KEY || "5a17c3e94b08";
if (!/^[0-9a-fA-F]{12}$/.test(keyHex)) {
  console.error("sample-settings: VELKOR_HOLIDAY_DATE_KEY must be 12 hex digits");
  process.exit(2);
}
const key = Buffer.from(keyHex, "hex");

const pad = (n) => String(n).padStart(2, "0");
const dateText = (d) =>
  `${d.getUTCFullYear()}/${pad(d.getUTCMonth() + 1)}/${pad(d.getUTCDate())} ` +
  `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
const encipher = (d) => {
  const bytes = Buffer.from(dateText(d), "utf8");
  for (let i = 0; i < bytes.length; ++i) bytes[i] ^= key[i % key.length];
  return bytes.toString("base64");
};

const dayMs = 24 * 3600 * 1000;
const from = new Date(Date.now() - dayMs);
const until = new Date(Date.now() + days * dayMs);

const settings = {};
// Holiday bikes: in their window, neither expired nor hidden.
for (const holiday of ["hall", "thanks", "xmas", "easter", "touchdown", "4thjuly"]) {
  settings[`init_${holiday}_date`] = encipher(from);
  settings[`final_${holiday}_date`] = encipher(until);
  settings[`is_${holiday}_expired`] = 0;
  settings[`is_${holiday}_hidden`] = 0;
}
// The World Tour: its final date and its promotion window.
settings.fwcd = encipher(until);
settings.wcpromoidy = from.getUTCFullYear();
settings.wcpromoidm = from.getUTCMonth() + 1;
settings.wcpromoidd = from.getUTCDate();
settings.wcpromofdy = until.getUTCFullYear();
settings.wcpromofdm = until.getUTCMonth() + 1;
settings.wcpromofdd = until.getUTCDate();
// Tournaments: open until the final date, to a player with no stars and no wins yet.
settings.fest_final_date = encipher(until);
settings.fest_show_time_left = 1;
settings.fest_unl_strs = 0;
settings.fest_unl_strs_hard = 0;
settings.fest_unl_mwins = 0;

// A/B tests: every player draws (reset) the group that shows the feature.
const group = (g) => ({ version: 1, reset: true, percentage: { [String(g)]: 100 } });
const ab = {
  kABTest_classic_bike_shop: group(2),
  kABTest_custom_unlock_bike_pop_up: group(2),
  kABTest_custom_world_tour: group(0),
  kABTest_gift_cards: group(2),
  kABTest_hard_levels_as_one: group(2),
  kABTest_showDailyWorld: group(1),
};

for (const edition of ["velkor", "velkorpro"]) {
  const dir = path.join(out, edition);
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, "remote-config.json"), JSON.stringify({ defaults: settings }, null, 1) + "\n");
  fs.writeFileSync(path.join(dir, "ab.json"), JSON.stringify(ab, null, 1) + "\n");
}
// The multiplayer settings: one file for both editions, the mode offered.
fs.writeFileSync(path.join(out, "velkor", "config_prod.json"), JSON.stringify({ multiplayer: true, version: 1 }, null, 1) + "\n");
console.error(`sample settings: modes open from ${dateText(from)} to ${dateText(until)} UTC`);
