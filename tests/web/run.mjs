// Runs one browser test file with node's test runner, or skips it (exit 77, which ctest shows
// as skipped) when Debian's chromium or the npm packages are missing.
import { existsSync } from "node:fs";
import { spawnSync } from "node:child_process";
import { join } from "node:path";

const missing = [];
if (!existsSync(process.env.KIVO_CHROMIUM || "/nonexistent")) missing.push("chromium (Debian package)");
if (!existsSync(join(process.env.KIVO_NODE_MODULES || "/nonexistent", "playwright-core")))
  missing.push("playwright-core (npm, installed by ./kivo test)");
if (missing.length) {
  console.log("SKIPPED: the browser tests need " + missing.join(" and "));
  process.exit(77);
}
const result = spawnSync(process.execPath, ["--test", "--test-reporter=spec", process.argv[2]],
                         { stdio: "inherit" });
process.exit(result.status === null ? 1 : result.status);
