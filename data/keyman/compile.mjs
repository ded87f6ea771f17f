// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node compile.mjs KMN FOLDER: compiles a Keyman keyboard's source with
// Keyman's own compiler into FOLDER/ID.kmx, for Keyman on desktops, and
// FOLDER/ID.js, for its phone and web engines. Any warning or hint fails,
// as an error does: a keyboard written from the rules should draw none, and
// a hint there is a rule that another hides.
import { KmnCompiler } from "@keymanapp/kmc-kmn";
import { CompilerError, CompilerErrorSeverity } from "@keymanapp/common-types";
import fs from "node:fs";
import path from "node:path";

const [kmn, folder] = process.argv.slice(2);
if (!kmn || !folder) {
  console.error("Usage: node compile.mjs KMN FOLDER");
  process.exit(2);
}

let failed = false;
const callbacks = {
  loadFile: (name) => (fs.existsSync(name) ? new Uint8Array(fs.readFileSync(name)) : null),
  fileSize: (name) => (fs.existsSync(name) ? fs.statSync(name).size : -1),
  get path() { return path; },
  get fs() { return fs; },
  resolveFilename: (base, name) => (path.isAbsolute(name) ? name : path.resolve(path.dirname(base), name)),
  reportMessage: (event) => {
    const severity = CompilerError.severity(event.code);
    if (severity >= CompilerErrorSeverity.Hint) {
      failed = true;
      const line = event.line ? `:${event.line}` : "";
      console.error(`${event.filename ?? kmn}${line}: ${CompilerError.formatSeverity(event.code)}: ${event.message}`);
    }
  },
  debug: (message) => console.error(message),
};

const compiler = new KmnCompiler();
if (!(await compiler.init(callbacks, { compilerWarningsAsErrors: true, saveDebug: false, shouldAddCompilerVersion: false }))) {
  console.error("compile.mjs: Keyman's compiler does not start");
  process.exit(1);
}
const out = path.join(folder, path.basename(kmn, ".kmn") + ".kmx");
const result = await compiler.run(kmn, out);
if (!result || failed) {
  console.error(`compile.mjs: ${kmn} does not compile`);
  process.exit(1);
}
for (const artifact of Object.values(result.artifacts)) {
  if (artifact) fs.writeFileSync(path.join(folder, path.basename(artifact.filename)), artifact.data);
}
