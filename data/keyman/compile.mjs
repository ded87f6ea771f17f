// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node compile.mjs KMN FOLDER: compiles a Keyman keyboard's source with
// Keyman's own compiler into FOLDER/ID.kmx, for Keyman on desktops, and
// FOLDER/ID.js, for its phone and web engines.
import { KmnCompiler } from "@keymanapp/kmc-kmn";
import fs from "node:fs";
import path from "node:path";
import { compilerHost, compilerOptions } from "./callbacks.mjs";

const [kmn, folder] = process.argv.slice(2);
if (!kmn || !folder) {
  console.error("Usage: node compile.mjs KMN FOLDER");
  process.exit(2);
}
const host = compilerHost(kmn);
const compiler = new KmnCompiler();
if (!(await compiler.init(host.callbacks, compilerOptions))) {
  console.error("compile.mjs: Keyman's compiler does not start");
  process.exit(1);
}
const result = await compiler.run(kmn, path.join(folder, path.basename(kmn, ".kmn") + ".kmx"));
if (!result || host.failed) {
  console.error(`compile.mjs: ${kmn} does not compile`);
  process.exit(1);
}
for (const artifact of Object.values(result.artifacts)) {
  if (artifact) fs.writeFileSync(path.join(folder, path.basename(artifact.filename)), artifact.data);
}
