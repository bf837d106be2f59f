#!/usr/bin/python3
"""Writes the three lists of the CJK and Hangul benchmark (bench/scripts.sh) into the
folder given: 32,767 entries each, a word of three characters and a definition of eight
or ten words, in Latin letters, Han (3,000 different characters) and Hangul syllables
(2,000). The same lists every time.
"""
import os
import random
import sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
ENTRIES = 32767


def wordlist(entries):
    lines = ['40', '32767', str(len(entries))]
    for w, d in entries:
        lines += ['"%s"' % w, '"%s"' % d]
    return '\r\n'.join(lines) + '\r\n'


def make(name, letters, word_length, separator):
    rng = random.Random(name)

    def word(n):
        return ''.join(rng.choice(letters) for _ in range(n))

    entries = []
    for _ in range(ENTRIES):
        definition = separator.join(word(rng.randint(*word_length))
                                    for _ in range(rng.choice((8, 10))))
        entries.append((word(3), definition))
    with open(os.path.join(out, name + '.dat'), 'w', encoding='utf-8', newline='') as f:
        f.write(wordlist(entries))


chooser = random.Random(1)
make('latin', [chr(c) for c in range(ord('a'), ord('z') + 1)], (3, 8), ' ')
make('han', [chr(c) for c in chooser.sample(range(0x4E00, 0x9FA6), 3000)], (1, 2), ' ')
make('hangul', [chr(c) for c in chooser.sample(range(0xAC00, 0xD7A4), 2000)], (2, 3), ' ')
