#!/usr/bin/python3
"""Reference for the PDF benchmark: the same pages drawn with ReportLab.

  reportlab_pages.py prepare DOCUMENT.json ITEMS.txt   (not timed)
  reportlab_pages.py draw ITEMS.txt OUT.pdf            (timed)

`prepare` turns the "document" section of `lexicard-render --json` into one line per
page or item, so the timed run reads its input about as cheaply as lexicard-render
reads its list. `draw` writes every text in its font (TrueType, embedded as a subset,
as Qt does) at its place, and every line with its width.
"""
import json
import subprocess
import sys

TWIPS = 20.0  # twips per point


def prepare(source, target):
    doc = json.load(open(source, encoding="utf-8"))["document"]
    with open(target, "w", encoding="utf-8") as out:
        out.write("S\t%d\t%d\n" % (doc["pageWidth"], doc["pageHeight"]))
        fonts = doc["fonts"]
        for page in doc["pages"]:
            out.write("P\t%s\n" % page["header"])
            for item in page["items"]:
                if item["type"] == "text":
                    f = fonts[item["font"]]
                    out.write("T\t%s\t%g\t%d\t%d\t%d\t%d\t%s\n" % (
                        f["name"], f["size"], f["bold"], f["italic"],
                        item["x"], item["y"], item["text"]))
                elif item["type"] == "line":
                    out.write("L\t%d\t%d\t%d\t%d\t%d\n" % (
                        item["width"], item["x1"], item["y1"], item["x2"], item["y2"]))


def font_file(name, bold, italic):
    pattern = name + (":bold" if bold else "") + (":italic" if italic else "")
    return subprocess.run(["fc-match", "-f", "%{file}", pattern],
                          capture_output=True, text=True, check=True).stdout


def draw(source, target):
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    from reportlab.pdfgen import canvas

    fonts = {}

    def font(name, bold, italic):
        key = (name, bold, italic)
        if key not in fonts:
            registered = "F%d" % len(fonts)
            face = TTFont(registered, font_file(name, bold == "1", italic == "1"))
            pdfmetrics.registerFont(face)
            fonts[key] = (registered, face.face.ascent / 1000.0)
        return fonts[key]

    pdf = None
    height = 0
    with open(source, encoding="utf-8") as lines:
        for line in lines:
            field = line.rstrip("\n").split("\t")
            kind = field[0]
            if kind == "S":
                width, height = int(field[1]) / TWIPS, int(field[2]) / TWIPS
                pdf = canvas.Canvas(target, pagesize=(width, height))
                pdf.setLineCap(2)
                pdf.setLineJoin(0)
                started = False
            elif kind == "P":
                if started:
                    pdf.showPage()
                    pdf.setLineCap(2)
                started = True
                if field[1]:
                    name, ascent = font("Arial", "0", "0")
                    pdf.setFont(name, 8)
                    top = (1440 / TWIPS - 8 * 1.15) / 2 + 8 * ascent
                    pdf.drawCentredString(width / 2, height - top, field[1])
            elif kind == "T":
                name, ascent = font(field[1], field[3], field[4])
                size = float(field[2])
                pdf.setFont(name, size)
                pdf.drawString(int(field[5]) / TWIPS,
                               height - int(field[6]) / TWIPS - size * ascent, field[7])
            elif kind == "L":
                pdf.setLineWidth(max(1, int(field[1])) / TWIPS)
                pdf.line(int(field[2]) / TWIPS, height - int(field[3]) / TWIPS,
                         int(field[4]) / TWIPS, height - int(field[5]) / TWIPS)
    pdf.save()


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in ("prepare", "draw"):
        sys.exit(__doc__)
    (prepare if sys.argv[1] == "prepare" else draw)(sys.argv[2], sys.argv[3])
