// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the lines of checkedwords and has the community's parser read each
// word: it fails where the parser does not do what the fixture expects of
// it. Where the parser and the checker disagree, it prints the rule that
// decides, so that the run shows every disagreement with its reason.
import { parseWord } from "@zsnout/ithkuil/parse/index.js";
import { readFileSync } from "node:fs";

// The parser prints the stack of some errors it throws itself.
const quiet = console.error;
console.error = () => {};

let unexpected = 0;
let disagreements = 0;
const lines = readFileSync(0, "utf8").split("\n").filter((line) => line !== "");
for (const line of lines) {
  const [word, checker, expected, rule] = line.split("\t");
  let reads;
  try {
    reads = parseWord(word) !== undefined;
  } catch {
    reads = false;
  }
  const parser = reads ? "reads" : "rejects";
  if (parser !== expected) {
    quiet(`UNEXPECTED: the parser ${parser} ${word}; the fixture says it ${expected}`);
    unexpected++;
  }
  if (reads !== (checker === "passes")) {
    console.log(`${word}: the parser ${parser} it, the checker says ${checker}; rule ${rule} decides`);
    disagreements++;
  }
}
console.log(`${lines.length} words, ${disagreements} read otherwise by the parser, ${unexpected} unexpected`);
process.exit(unexpected === 0 && lines.length > 0 ? 0 : 1);
