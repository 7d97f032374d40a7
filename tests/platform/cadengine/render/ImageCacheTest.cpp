// Raster images decoded through FreeImage.
#include "platform/cadengine/render/ImageCache.h"

#include "support/TempDir.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace render;

namespace {

// Encodes the image into an in-memory byte array in the named Qt format, so the decoder gets real
// file contents without a file on disk.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

TEST(ImageCache, DecodesWithTheTopRowFirstAndTheRightColours) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(2, 1, Qt::blue);
    // Red at top left and blue at bottom right: a decode that flipped the rows or swapped red and
    // blue would put another colour at (0, 0) or (2, 1). Each format is checked separately.
    for (const char* format : {"PNG", "BMP"}) {
        const QImage back = DecodeRasterImage(Encoded(image, format));
        ASSERT_EQ(back.size(), QSize(3, 2)) << format;
        EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::red)) << format;
        EXPECT_EQ(back.pixelColor(2, 1), QColor(Qt::blue)) << format;
        EXPECT_EQ(back.pixelColor(1, 0), QColor(Qt::white)) << format;
    }
}

TEST(ImageCache, UnreadableOrMissingFilesGiveNoImage) {
    TempDir dir;
    EXPECT_TRUE(DecodeRasterImage("not an image").isNull());
    // Three failures: bytes that are no image, a file named .png holding garbage, and a path that
    // was never written.
    EXPECT_TRUE(LoadRasterImage(dir.write(QStringLiteral("bad.png"), "garbage")).isNull());
    EXPECT_TRUE(LoadRasterImage(dir.path(QStringLiteral("none.png"))).isNull());
}

TEST(ImageCache, AChangedFileIsDecodedAgain) {
    TempDir dir;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString path = dir.write(QStringLiteral("a.png"), Encoded(image, "PNG"));
    EXPECT_EQ(LoadRasterImage(path).pixelColor(0, 0), QColor(Qt::green));
    // The same path is rewritten with a 4 x 2 image. The new size must come back, so whatever
    // LoadRasterImage keeps between calls cannot return the first 2 x 2 decode.
    image = QImage(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    dir.write(QStringLiteral("a.png"), Encoded(image, "PNG"));
    EXPECT_EQ(LoadRasterImage(path).size(), QSize(4, 2));
}
