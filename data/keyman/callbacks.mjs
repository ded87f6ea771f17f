// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What Keyman's compilers ask of their host: files from the disk, and
// messages on standard error. Any warning or hint counts as a failure, as
// an error does: files written from the rules should draw none, and a hint
// there is a rule that another hides.
import { CompilerError, CompilerErrorSeverity } from "@keymanapp/common-types";
import fs from "node:fs";
import path from "node:path";

export function compilerHost(source) {
  const host = {
    failed: false,
    callbacks: {
      // A Buffer, as Keyman's own command line gives: its readers of XML
      // take it for text.
      loadFile: (name) => (fs.existsSync(name) ? fs.readFileSync(name) : null),
      fileSize: (name) => (fs.existsSync(name) ? fs.statSync(name).size : -1),
      get path() { return path; },
      get fs() { return fs; },
      resolveFilename: (base, name) => (path.isAbsolute(name) ? name : path.resolve(path.dirname(base), name)),
      reportMessage: (event) => {
        if (CompilerError.severity(event.code) < CompilerErrorSeverity.Hint) return;
        host.failed = true;
        const line = event.line ? `:${event.line}` : "";
        console.error(`${event.filename ?? source}${line}: ${CompilerError.formatSeverity(event.code)}: ${event.message}`);
      },
      debug: (message) => console.error(message),
    },
  };
  return host;
}

export const compilerOptions = {
  compilerWarningsAsErrors: true, saveDebug: false, shouldAddCompilerVersion: false, checkFilenameConventions: true,
};
