// node check-sliks.js FOLDER: every SLIKS data script in FOLDER must compile and run as
// JavaScript and define the key's tables with rows of matching length.
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const folder = process.argv[2];
let checked = 0;
let failing = 0;
for (const name of fs.readdirSync(folder)) {
    if (!name.endsWith(".js")) continue;
    const file = path.join(folder, name);
    checked++;
    try {
        // The script is Windows-1252; every byte decodes to one character as in latin1, and no
        // byte of either is a line terminator of the language.
        const source = fs.readFileSync(file).toString("latin1");
        const context = vm.createContext({});
        new vm.Script(source, { filename: file }).runInContext(context, { timeout: 2000 });
        const { binary, dataset, chars, items } = context;
        if (binary !== 1 || typeof dataset !== "string") throw new Error("binary or dataset missing");
        if (!Array.isArray(chars) || !Array.isArray(items)) throw new Error("tables missing");
        for (const row of items.slice(1)) {
            if (!Array.isArray(row) || row.length !== chars.length + 1) {
                throw new Error(`an item row of ${row.length} fields for ${chars.length - 1} states`);
            }
        }
    } catch (error) {
        failing++;
        console.error(`${file}: ${error.message}`);
    }
}
console.log(`sliks scripts checked: ${checked}, failing: ${failing}`);
process.exit(failing === 0 ? 0 : 1);
