#!/usr/bin/python3
"""Writes the hostile inputs of bench/hostile.sh into the folder given (one per case).

Each case is what a probe of the importers and the picture lookup fed lexicard-render:
deep nesting, entity and attribute floods, huge fields and files, hostile pictures.
"""
import base64
import os
import struct
import subprocess
import sys
import zlib

out = sys.argv[1]
os.makedirs(out, exist_ok=True)


def write(name, data):
    path = os.path.join(out, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data.encode() if isinstance(data, str) else data)
    return path


def kvtml2(entries, dtd=''):
    body = ''.join('<entry id="%d"><translation id="0"><text>%s</text></translation>'
                   '<translation id="1"><text>%s</text></translation></entry>' % (i, w, d)
                   for i, (w, d) in enumerate(entries))
    return ('<?xml version="1.0"?>%s<kvtml version="2.0"><identifiers>'
            '<identifier id="0"/><identifier id="1"/></identifiers><entries>%s</entries></kvtml>'
            % (dtd, body))


def piclist(entries):
    lines = ['"PicList"', '40', '32767', str(len(entries))]
    for w, p in entries:
        lines += ['"%s"' % w, '"%s"' % p]
    return '\r\n'.join(lines) + '\r\n'


# Nesting inside a field, both versions of the format.
write('nest-text.kvtml', kvtml2([('cat', '<a>' * 60000 + 'x' + '</a>' * 60000)]))
write('nest-o.kvtml', '<?xml version="1.0"?><kvtml><e><o>' + '<a>' * 60000 + 'x' +
      '</a>' * 60000 + '</o><t>y</t></e></kvtml>')

# One 4,000-character entity referenced 20,000 times; spread over 3,000 entries; 15 MB.
dtd = '<!DOCTYPE kvtml [<!ENTITY big "%s">]>' % ('x' * 4000)
write('entity.kvtml', kvtml2([('cat', '&big;' * 20000)], dtd))
write('entity-spread.kvtml', kvtml2([('w%d' % i, '&big;' * 7) for i in range(3000)], dtd))
write('entity-15mb.kvtml', kvtml2([('cat', '&big;' * 3000000)], dtd))

# 100,000 attributes on one element.
write('attributes.kvtml', kvtml2([('cat', 'dog')]).replace(
    '<entries>', '<entries a="1" ' + ' '.join('a%d="1"' % i for i in range(100000)) + '>', 1))

# Identifiers near 2^31.
write('identifiers.kvtml', '<?xml version="1.0"?><kvtml version="2.0"><identifiers>'
      '<identifier id="0"/><identifier id="1"/></identifiers><entries><entry id="0">'
      '<translation id="2147483647"><text>cat</text></translation>'
      '<translation><text>a pet</text></translation></entry></entries></kvtml>')

# A field of one million '&' in a flash card program's export with HTML.
write('ampersands.txt', '#separator:tab\n#html:true\ncat\t' + '&' * 1000000 + '\n')

# 15 million short rows (60 MB).
write('rows.csv', 'a,b\n' * 15000000)

# A missing picture named by 100,000 characters.
write('long-name/list.dat', piclist([('cat', 'x' * 100000 + '.bmp'), ('dog', 'd.bmp')]))

# 150 missing pictures beside a list in a folder of 30,000 files.
folder = os.path.join(out, 'crowded')
os.makedirs(folder, exist_ok=True)
for i in range(30000):
    open(os.path.join(folder, 'file%05d.txt' % i), 'wb').close()
write('crowded/list.dat', piclist([('w%d' % i, 'missing%d.bmp' % i) for i in range(150)]))

# An SVG picture whose <image> names a named pipe.
fifo = os.path.join(out, 'svg-fifo', 'pipe.png')
write('svg-fifo/drawing.svg', '<svg xmlns="http://www.w3.org/2000/svg" '
      'xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="40">'
      '<image width="40" height="40" xlink:href="%s"/></svg>' % fifo)
if not os.path.exists(fifo):
    os.mkfifo(fifo)
write('svg-fifo/list.dat', piclist([('cat', 'drawing.svg'), ('dog', 'drawing.svg')]))


# A WMF whose text record names the pipe in its converted form.
def wmf_with_text(text):
    records = b''
    records += struct.pack('<IH', 5, 0x020b) + struct.pack('<hh', 0, 0)       # window origin
    records += struct.pack('<IH', 5, 0x020c) + struct.pack('<hh', 500, 1000)  # window extent
    data = text + (b'\0' if len(text) % 2 else b'')
    words = 3 + 1 + len(data) // 2 + 2
    records += struct.pack('<IHh', words, 0x0521, len(text)) + data + struct.pack('<hh', 250, 100)
    records += struct.pack('<IH', 3, 0)
    header = struct.pack('<HHHIHIH', 1, 9, 0x300, 9 + len(records) // 2, 0, words, 0)
    key = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, 1000, 500, 1440, 0)
    checksum = 0
    for i in range(0, 20, 2):
        checksum ^= struct.unpack('<H', key[i:i + 2])[0]
    return key + struct.pack('<H', checksum) + header + records


write('wmf-fifo/drawing.wmf', wmf_with_text(
    b'</text><image width="40" height="40" xlink:href="' + fifo.encode() + b'"/><text>'))
write('wmf-fifo/list.dat', piclist([('cat', 'drawing.wmf'), ('dog', 'drawing.wmf')]))


# Twenty 100 KB PNG files of 5,600 x 5,600 pixels (one colour, so they compress).
def png(width, height):
    row = b'\0' + b'\xff\xff\xff' * width
    raw = zlib.compress(row * height, 9)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack(
            '>I', zlib.crc32(kind + data) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', raw) + chunk(b'IEND', b''))


big = png(5600, 5600)
for i in range(20):
    write('big-pngs/p%02d.png' % i, big)
write('big-pngs/list.dat', piclist([('w%d' % i, 'p%02d.png' % i) for i in range(20)]))

# A drawing holding, as an image, a drawing whose own image names the pipe.
inner = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
         'width="40" height="40"><image width="40" height="40" xlink:href="%s"/></svg>' % fifo)
write('svg-held/drawing.svg', '<svg xmlns="http://www.w3.org/2000/svg" '
      'xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="40">'
      '<image width="40" height="40" xlink:href="data:image/svg+xml;base64,%s"/></svg>'
      % base64.b64encode(inner.encode()).decode())
write('svg-held/list.dat', piclist([('cat', 'drawing.svg'), ('dog', 'drawing.svg')]))

# A drawing of 1 MB holding eight of those PNG pictures.
write('svg-pictures/drawing.svg', '<svg xmlns="http://www.w3.org/2000/svg" '
      'xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="40">' + ''.join(
          '<image width="40" height="40" xlink:href="data:image/png;base64,%s"/>'
          % base64.b64encode(big).decode() for _ in range(8)) + '</svg>')
write('svg-pictures/list.dat', piclist([('cat', 'drawing.svg'), ('dog', 'drawing.svg')]))

# A relative picture name found only in the working folder (run from 'cwd').
write('cwd/here.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">'
      '<rect width="20" height="20" fill="red"/></svg>')
write('cwd-list/list.dat', piclist([('cat', 'here.svg'), ('dog', 'here.svg')]))

# A picture path holding a NUL byte.
write('nul/a.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"/>')
write('nul/list.dat', piclist([('cat', 'a.svg\0tail'), ('dog', 'a.svg\0tail')]))

# An SVG drawing far larger than its cell (it draws outside its own box).
write('oversize/drawing.svg', '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">'
      '<rect x="-5000" y="-5000" width="10000" height="10000" fill="black"/></svg>')
write('oversize/list.dat', piclist([('cat', 'drawing.svg'), ('dog', 'drawing.svg')]))


# --- Round 3: invisible text, long words, huge fonts, budgets --------------------
def wordlist(entries):
    lines = ['40', '32767', str(len(entries))]
    for w, d in entries:
        lines += ['"%s"' % w, '"%s"' % d]
    return '\r\n'.join(lines) + '\r\n'


def words(n):
    return [('word%d' % i, 'meaning %d' % i) for i in range(n)]


zwsp = '\u200b' * 32767
bidi = ('\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069\u200e\u200f\u061c'
        'a\u05d0') * (32767 // 14)
mixed = 'abcd\u05d0\u05d1\u0627\u0644\u6f22\u5b57\u0915\u093f' * 2300
write('zwsp-one.dat', wordlist([(zwsp, zwsp)] + words(5)))
write('zwsp-five.dat', wordlist([(zwsp, 'd')] * 5 + words(1)))
write('bidi.dat', wordlist([(bidi, bidi)] + words(30)))
write('invisible.csv', zwsp + ',' + bidi + '\ncat,a pet\n')
write('words30.dat', wordlist(words(30)))
write('mixed.dat', wordlist([(mixed, 'd')] + words(30)))
write('words32767.dat', wordlist(words(32767)))
cjk = ('\u6f22\u5b57\u4eee\u540d' * 8000)
write('cjk-long.dat', wordlist([(cjk, 'd')] + words(5)))
write('font-name.conf', '[BingoFont]\nName=' + 'A' * 1000000 + '\n')
write('shrink-1638.conf', '[Text]\nShrink=True\n[BingoFont]\nSize=1638\n[FrontFont]\nSize=1638\n'
      '[BackFont]\nSize=1638\n')
write('font-1638.conf', '[BingoFont]\nSize=1638\n')
write('paper.conf', '[Printer]\nPaper=Custom\nPaperWidth=14400\nPaperHeight=14400\n')
write('blank-rows.csv', 'cat,a pet\n' + '\r\n' * 30000000 + 'dog,a pet\n')
