// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node compile.mjs DIR: compiles every Keyman keyboard source (.kmn) in
// DIR with Keyman's own compiler into ID.kmx, for Keyman on desktops, and
// ID.js, for its phone and web engines, beside it.
import { KmnCompiler } from "@keymanapp/kmc-kmn";
import fs from "node:fs";
import path from "node:path";
import { compilerHost, compilerOptions } from "./callbacks.mjs";

const [dir] = process.argv.slice(2);
if (!dir) {
  console.error("Usage: node compile.mjs DIR");
  process.exit(2);
}
const sources = fs.readdirSync(dir).filter((name) => name.endsWith(".kmn"));
if (sources.length === 0) {
  console.error(`compile.mjs: no keyboard in ${dir}`);
  process.exit(1);
}
for (const source of sources) {
  const kmn = path.join(dir, source);
  const host = compilerHost(kmn);
  const compiler = new KmnCompiler();
  if (!(await compiler.init(host.callbacks, compilerOptions))) {
    console.error("compile.mjs: Keyman's compiler does not start");
    process.exit(1);
  }
  const result = await compiler.run(kmn, path.join(dir, path.basename(kmn, ".kmn") + ".kmx"));
  if (!result || host.failed) {
    console.error(`compile.mjs: ${kmn} does not compile`);
    process.exit(1);
  }
  for (const artifact of Object.values(result.artifacts)) {
    if (artifact) fs.writeFileSync(path.join(dir, path.basename(artifact.filename)), artifact.data);
  }
}
