// The tests' independent deck tools: writes a legacy deck with anki-apkg-export and
// reads any deck with anki-reader, so our reader and writer are checked against
// programs that share no code with them.
//   node decks.mjs write OUT.apkg SPEC.json   SPEC: {"deck", "cards": [[front, back]], "media": {name: path}}
//   node decks.mjs read IN.apkg               prints {deck name: [[field, ...], ...]} as JSON
import fs from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const [command, file, specFile] = process.argv.slice(2);

if (command === 'write') {
    const AnkiExport = require('anki-apkg-export').default;
    const spec = JSON.parse(fs.readFileSync(specFile, 'utf8'));
    const deck = new AnkiExport(spec.deck);
    for (const [name, path] of Object.entries(spec.media ?? {}))
        deck.addMedia(name, fs.readFileSync(path));
    for (const [front, back] of spec.cards)
        deck.addCard(front, back);
    fs.writeFileSync(file, await deck.save(), 'binary');
} else if (command === 'read') {
    const { readAnkiPackage } = await import('anki-reader');
    const pkg = await readAnkiPackage(new Blob([fs.readFileSync(file)]));
    const collection = pkg.collection ?? pkg;
    const out = {};
    const decks = collection.getDecks();
    for (const id of Object.keys(decks)) {
        const deck = decks[id];
        const cards = deck.getCards();
        const rows = Object.keys(cards).map((c) => cards[c].getFields());
        if (rows.length > 0)
            out[deck.getName ? deck.getName() : deck.getRawDeck().name] = rows;
    }
    process.stdout.write(JSON.stringify(out));
} else {
    process.stderr.write('usage: decks.mjs write OUT SPEC | read IN\n');
    process.exit(2);
}
