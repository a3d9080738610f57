// Draws labellayout.png, the picture of a sheet's corner that the label-stock dialogs show above their
// fields (bitmap 152): the page's top-left corner with its grid of labels and the lengths and counts that
// the fields below it name. Not part of the build; run it after a change:
//
//   g++ -std=c++20 -fPIC src/res/labellayoutimage.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/labellayout
//   QT_QPA_PLATFORM=offscreen /tmp/labellayout src/res/labellayout.png

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kWidth = 410;
constexpr int kHeight = 200;

// The sheet, in pixels: its corner, the margins, one label and the pitches of the grid.
constexpr int kPageLeft = 120;
constexpr int kPageTop = 62;
constexpr int kSideMargin = 26;
constexpr int kTopMargin = 22;
constexpr int kLabelWidth = 100;
constexpr int kLabelHeight = 40;
constexpr int kHorPitch = 120;
constexpr int kVerPitch = 52;
constexpr int kFirstLeft = kPageLeft + kSideMargin;
constexpr int kFirstTop = kPageTop + kTopMargin;

const QColor kDimension(0, 0, 128);
const QColor kExtension(128, 128, 160);

void ArrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const double dx = tip.x() - from.x();
    const double dy = tip.y() - from.y();
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    constexpr double kLength = 6.0;
    constexpr double kHalfWidth = 2.5;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - ux * kLength - uy * kHalfWidth, tip.y() - uy * kLength + ux * kHalfWidth);
    head.lineTo(tip.x() - ux * kLength + uy * kHalfWidth, tip.y() - uy * kLength - ux * kHalfWidth);
    head.closeSubpath();
    p.fillPath(head, kDimension);
}

// A dimension line with a head at each end (or only at the end), from a to b.
void Dimension(QPainter& p, QPointF a, QPointF b, bool bBothEnds = true)
{
    p.setPen(QPen(kDimension, 1.0));
    p.drawLine(a, b);
    ArrowHead(p, b, a);
    if (bBothEnds)
        ArrowHead(p, a, b);
}

void Extension(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(kExtension, 1.0, Qt::DotLine));
    p.drawLine(a, b);
}

// Text centred on a point, over a patch of the background so that a line through it breaks.
void CentredText(QPainter& p, QPointF centre, const QString& text, const QColor& background)
{
    const QFontMetrics metrics(p.font());
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height());
    box.moveCenter(centre);
    p.fillRect(box, background);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
}

void RightText(QPainter& p, double right, double centreY, const QString& text)
{
    const QFontMetrics metrics(p.font());
    QRectF box(0, 0, metrics.horizontalAdvance(text), metrics.height());
    box.moveCenter(QPointF(right - box.width() / 2, centreY));
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
}

void Draw(QPainter& p)
{
    const QColor background(255, 255, 255);
    const QColor labelFill(255, 248, 220);
    p.fillRect(0, 0, kWidth, kHeight, background);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    p.setFont(font);

    // The corner of the page runs on past the picture's right and bottom edges.
    p.fillRect(QRectF(kPageLeft + 3, kPageTop + 3, kWidth, kHeight), QColor(190, 190, 190));
    p.fillRect(QRectF(kPageLeft, kPageTop, kWidth, kHeight), Qt::white);
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(kPageLeft + 0.5, kHeight), QPointF(kPageLeft + 0.5, kPageTop + 0.5));
    p.drawLine(QPointF(kPageLeft + 0.5, kPageTop + 0.5), QPointF(kWidth, kPageTop + 0.5));

    for (int nRow = 0; nRow < 3; ++nRow)
        for (int nCol = 0; nCol < 3; ++nCol) {
            const QRectF cell(kFirstLeft + nCol * kHorPitch + 0.5, kFirstTop + nRow * kVerPitch + 0.5, kLabelWidth,
                              kLabelHeight);
            QPainterPath path;
            path.addRoundedRect(cell, 5, 5);
            p.fillPath(path, labelFill);
            p.setPen(QPen(QColor(150, 130, 90), 1.0));
            p.drawPath(path);
        }

    // Counts: along the first row and down the first column.
    Dimension(p, QPointF(kFirstLeft, 12), QPointF(kWidth - 4, 12), false);
    CentredText(p, QPointF((kFirstLeft + kWidth) / 2.0, 12), QStringLiteral("Number Across"), background);
    Dimension(p, QPointF(14, kFirstTop), QPointF(14, kHeight - 4), false);
    p.save();
    p.translate(14, (kFirstTop + kHeight) / 2.0);
    p.rotate(-90);
    CentredText(p, QPointF(0, 0), QStringLiteral("Number Down"), background);
    p.restore();

    // Horizontal lengths above the page.
    const double yPitch = 40;
    Extension(p, QPointF(kFirstLeft + 0.5, yPitch - 6), QPointF(kFirstLeft + 0.5, kFirstTop));
    Extension(p, QPointF(kFirstLeft + kHorPitch + 0.5, yPitch - 6), QPointF(kFirstLeft + kHorPitch + 0.5, kFirstTop));
    Extension(p, QPointF(kPageLeft + 0.5, yPitch - 6), QPointF(kPageLeft + 0.5, kPageTop));
    Dimension(p, QPointF(kFirstLeft + 0.5, yPitch), QPointF(kFirstLeft + kHorPitch + 0.5, yPitch));
    CentredText(p, QPointF(kFirstLeft + kHorPitch / 2.0, yPitch), QStringLiteral("Horizontal Pitch"), background);
    Dimension(p, QPointF(kPageLeft + 0.5, yPitch), QPointF(kFirstLeft + 0.5, yPitch));
    RightText(p, kPageLeft - 6, yPitch, QStringLiteral("Side Margin"));

    // Vertical lengths left of the page.
    const double xPitch = 100;
    Extension(p, QPointF(xPitch - 6, kFirstTop + 0.5), QPointF(kFirstLeft, kFirstTop + 0.5));
    Extension(p, QPointF(xPitch - 6, kFirstTop + kVerPitch + 0.5), QPointF(kFirstLeft, kFirstTop + kVerPitch + 0.5));
    Dimension(p, QPointF(xPitch, kFirstTop + 0.5), QPointF(xPitch, kFirstTop + kVerPitch + 0.5));
    RightText(p, xPitch - 6, kFirstTop + kVerPitch / 2.0, QStringLiteral("Vertical Pitch"));
    const double xTop = kPageLeft + kSideMargin / 2.0;
    Dimension(p, QPointF(xTop, kPageTop + 0.5), QPointF(xTop, kFirstTop + 0.5));
    RightText(p, kPageLeft - 6, kPageTop + kTopMargin / 2.0 + 2, QStringLiteral("Top Margin"));
    p.setPen(QPen(kExtension, 1.0));
    p.drawLine(QPointF(kPageLeft - 4, kPageTop + kTopMargin / 2.0 + 2), QPointF(xTop - 2, kPageTop + kTopMargin / 2.0 + 2));

    // One label's own size, inside the labels.
    const double yWidth = kFirstTop + kLabelHeight / 2.0;
    const double xSecond = kFirstLeft + kHorPitch;
    Dimension(p, QPointF(xSecond + 1.5, yWidth), QPointF(xSecond + kLabelWidth - 0.5, yWidth));
    CentredText(p, QPointF(xSecond + kLabelWidth / 2.0, yWidth), QStringLiteral("Label Width"), labelFill);
    const double xHeight = kFirstLeft + 12;
    const double yRow2 = kFirstTop + kVerPitch;
    Dimension(p, QPointF(xHeight, yRow2 + 1.5), QPointF(xHeight, yRow2 + kLabelHeight - 0.5));
    p.setPen(Qt::black);
    p.drawText(QRectF(xHeight + 6, yRow2, kLabelWidth - 18, kLabelHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Label Height"));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        Draw(painter);
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
