// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node package.mjs KPS KMP: packs the keyboards and the files that the
// package source KPS lists into the Keyman package KMP, with Keyman's own
// package compiler.
import { KmpCompiler } from "@keymanapp/kmc-package";
import fs from "node:fs";
import { compilerHost, compilerOptions } from "./callbacks.mjs";

const [kps, kmp] = process.argv.slice(2);
if (!kps || !kmp) {
  console.error("Usage: node package.mjs KPS KMP");
  process.exit(2);
}
const host = compilerHost(kps);
const compiler = new KmpCompiler();
if (!(await compiler.init(host.callbacks, compilerOptions))) {
  console.error("package.mjs: Keyman's package compiler does not start");
  process.exit(1);
}
const result = await compiler.run(kps, kmp);
if (!result || host.failed) {
  console.error(`package.mjs: ${kps} does not pack`);
  process.exit(1);
}
fs.writeFileSync(kmp, result.artifacts.kmp.data);
