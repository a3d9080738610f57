/*
 * Pins the byte format of CArchive and its behaviour on damaged input. Most tests store values
 * through StoreToBytes, compare the bytes with encodings worked out by hand, and load them again
 * through LoadFromBytes in the order they were written. The error tests feed cut or forged bytes
 * and compare the m_cause of the resulting CArchiveException. Text and lists carry a length or
 * count prefix that widens in steps, so the cases sit on both sides of each step.
 */
#include "framework/archive.h"

#include "support/archivebytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Takes int so that values such as 0xFF can stand in a braced list, where narrowing them to a
// signed char would not compile. The cast keeps the low eight bits.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Turns the outcome of a load into a value to compare: the cause of a CArchiveException, or none
// if read returns normally. Other exception types pass through. A throw leaves read at once, so
// checks on a target belong after the call, as in DamagedLengthsRunIntoTheEnd.
int CauseOf(const QByteArray& bytes, const std::function<void(CArchive&)>& read)
{
    try {
        LoadFromBytes(bytes, read);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

} // namespace

TEST(Archive, Direction)
{
    // Opened for both directions because a storing and a loading archive share it.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive storing(&buffer, CArchive::store);
    CArchive loading(&buffer, CArchive::load);
    EXPECT_TRUE(storing.IsStoring());
    EXPECT_FALSE(storing.IsLoading());
    EXPECT_TRUE(loading.IsLoading());
    EXPECT_FALSE(loading.IsStoring());
    EXPECT_EQ(storing.GetFile(), &buffer);
}

// Expected bytes are the little-endian two's-complement and IEEE 754 binary64 encodings, by hand.
TEST(Archive, NumbersAreLittleEndian)
{
    struct Case {
        const char* name;
        std::function<void(CArchive&)> write;
        QByteArray bytes;
    };
    // The casts choose the operator<< overload and so the width: BYTE gives one byte, WORD two,
    // and BOOL four, like int. For -2.5 = -1.25 * 2^1 the sign and exponent give 0xC00 and the
    // fraction 0.25 gives 4, hence 04 C0 at the end.
    const Case cases[] = {
        {"BYTE", [](CArchive& ar) { ar << BYTE(0xAB); }, Bytes({0xAB})},
        {"WORD", [](CArchive& ar) { ar << WORD(0x1234); }, Bytes({0x34, 0x12})},
        {"int", [](CArchive& ar) { ar << 0x01020304; }, Bytes({0x04, 0x03, 0x02, 0x01})},
        {"int -2", [](CArchive& ar) { ar << -2; }, Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
        {"BOOL", [](CArchive& ar) { ar << BOOL(TRUE); }, Bytes({0x01, 0x00, 0x00, 0x00})},
        {"UINT", [](CArchive& ar) { ar << UINT(0xDEADBEEF); }, Bytes({0xEF, 0xBE, 0xAD, 0xDE})},
        {"double 1", [](CArchive& ar) { ar << 1.0; }, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"double -2.5", [](CArchive& ar) { ar << -2.5; }, Bytes({0, 0, 0, 0, 0, 0, 0x04, 0xC0})},
        // 0.65 = 0x3FE4CCCCCCCCCCCD
        {"double 0.65", [](CArchive& ar) { ar << 0.65; },
         Bytes({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xE4, 0x3F})},
        {"CPoint", [](CArchive& ar) { ar << CPoint(1, -1); },
         Bytes({0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"text", [](CArchive& ar) { ar << std::string("A\xBD"); }, Bytes({0x02, 'A', 0xBD})},
    };
    // Comparing hex text instead of raw arrays makes a failure show the differing bytes.
    for (const auto& c : cases)
        EXPECT_EQ(StoreToBytes(c.write).toHex(' '), c.bytes.toHex(' ')) << c.name;
}

TEST(Archive, NumbersRoundTrip)
{
    const int ints[] = {0, 1, -1, INT_MIN, INT_MAX, 20060101};
    const UINT uints[] = {0u, 1u, 0x80000000u, 0xFFFFFFFFu};
    const double doubles[] = {0.0, -0.0, 0.79, 3.55, -1e300, std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::infinity()};
    const BYTE bytes[] = {0, 1, 0x7F, 0x80, 0xFF};
    const CPoint points[] = {{0, 0}, {-5, 7}, {INT_MIN, INT_MAX}};

    QByteArray data = StoreToBytes([&](CArchive& ar) {
        for (int i : ints) ar << i;
        for (UINT u : uints) ar << u;
        for (double d : doubles) ar << d;
        for (BYTE b : bytes) ar << b;
        for (CPoint pt : points) ar << pt;
        // Stored apart from the other doubles because NaN is unequal to itself, so the equality
        // check in the loop could not pass for it.
        ar << std::numeric_limits<double>::quiet_NaN();
    });
    // 24 + 16 + 56 + 5 + 24 bytes for the arrays and 8 for the NaN, 133 in total: nothing is
    // padded or tagged with a type.
    EXPECT_EQ(data.size(), qsizetype(std::size(ints) * 4 + std::size(uints) * 4 + std::size(doubles) * 8 +
                                     std::size(bytes) + std::size(points) * 8 + 8));
    bool atEnd = LoadFromBytes(data, [&](CArchive& ar) {
        // Each target starts at 7, a value absent from the lists, so a load that leaves it
        // untouched is noticed. The loops must keep the order of the store above, as the data
        // holds no type marks.
        for (int expected : ints) { int v = 7; ar >> v; EXPECT_EQ(v, expected); }
        for (UINT expected : uints) { UINT v = 7; ar >> v; EXPECT_EQ(v, expected); }
        for (double expected : doubles) {
            double v = 7;
            ar >> v;
            EXPECT_EQ(v, expected);
            // -0.0 == 0.0 is true, so only the sign bit shows that a negative zero survived.
            EXPECT_EQ(std::signbit(v), std::signbit(expected));
        }
        for (BYTE expected : bytes) { BYTE v = 7; ar >> v; EXPECT_EQ(v, expected); }
        for (CPoint expected : points) { CPoint v(7, 7); ar >> v; EXPECT_EQ(v, expected); }
        double nan = 0;
        ar >> nan;
        EXPECT_TRUE(std::isnan(nan));
    });
    EXPECT_TRUE(atEnd);
}

// Length prefixes: below 255 one byte; below 0xFFFE 0xFF and a word; else 0xFF 0xFFFF and a dword.
TEST(Archive, TextLengthPrefixes)
{
    struct Case {
        size_t length;
        QByteArray prefix;
    };
    // 255 cannot use the one-byte form because 0xFF announces a longer one. In the same way 65534
    // (0xFFFE) leaves the word form, where that value marks wide text, and 65535 leaves it because
    // 0xFFFF announces the dword. 70000 is 0x00011170, stored as 70 11 01 00.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {1, Bytes({0x01})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {256, Bytes({0xFF, 0x00, 0x01})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {65535, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        std::string text;
        for (size_t i = 0; i < c.length; ++i)
            text.push_back(char(0x20 + i % 0xE0)); // every printable byte, high ones included
        QByteArray data = StoreToBytes([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(size_t(data.size()), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(data.left(c.prefix.size()).toHex(' '), c.prefix.toHex(' ')) << c.length;
        EXPECT_EQ(std::string(data.constData() + c.prefix.size(), c.length), text) << c.length;

        // Starting with other content shows that loading replaces the string and does not append,
        // which matters most for the empty text.
        std::string back = "old";
        EXPECT_TRUE(LoadFromBytes(data, [&](CArchive& ar) { ar >> back; }));
        EXPECT_EQ(back, text) << c.length;
    }
}

TEST(Archive, TextKeepsEveryByte)
{
    // The explicit length is needed: built from the literal alone, the string would end at the
    // zero byte and hold just "a".
    std::string text("a\0b\x80\xBD\xBE\xFF", 7);
    std::string back;
    LoadFromBytes(StoreToBytes([&](CArchive& ar) { ar << text; }), [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back, text);
}

// Counts: a word below 0xFFFF, else 0xFFFF and a dword.
TEST(Archive, TextListCounts)
{
    struct Case {
        size_t count;
        QByteArray prefix;
    };
    // 0xFFFE still fits the word here, unlike in a text length, because a count has no wide-text
    // marker to avoid.
    const Case cases[] = {
        {0, Bytes({0x00, 0x00})},
        {3, Bytes({0x03, 0x00})},
        {0xFFFE, Bytes({0xFE, 0xFF})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x10000, Bytes({0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        std::vector<std::string> list;
        size_t textBytes = 0;
        for (size_t i = 0; i < c.count; ++i) {
            list.push_back(std::to_string(i));
            // The longest number has five digits, so each text has a one-byte length prefix in
            // front of its characters.
            textBytes += 1 + list.back().size();
        }
        QByteArray data = StoreToBytes([&](CArchive& ar) { ar << list; });
        ASSERT_EQ(size_t(data.size()), c.prefix.size() + textBytes) << c.count;
        EXPECT_EQ(data.left(c.prefix.size()).toHex(' '), c.prefix.toHex(' ')) << c.count;

        std::vector<std::string> back = {"old"};
        EXPECT_TRUE(LoadFromBytes(data, [&](CArchive& ar) { ar >> back; }));
        EXPECT_EQ(back, list) << c.count;
    }
}

TEST(Archive, ListLayout)
{
    // The empty text in the middle must still leave its own zero length byte; without it "c" would
    // load as the second text.
    std::vector<std::string> list = {"ab", "", "c"};
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << list; }).toHex(' '),
              Bytes({0x03, 0x00, 0x02, 'a', 'b', 0x00, 0x01, 'c'}).toHex(' '));
}

TEST(Archive, TruncatedDataThrowsEndOfFileAndKeepsTheTarget)
{
    struct Case {
        const char* name;
        std::function<void(CArchive&)> write;
        std::function<void(CArchive&)> read; // reads into a target that must keep its old value
    };
    int i = 0;
    double d = 0;
    CPoint pt;
    std::string str;
    std::vector<std::string> list;
    const std::string longText(300, 'x');
    const std::string hugeText(70000, 'y');
    const Case cases[] = {
        {"int", [](CArchive& ar) { ar << 5; }, [&](CArchive& ar) { i = 9; ar >> i; EXPECT_EQ(i, 9); }},
        {"double", [](CArchive& ar) { ar << 0.5; }, [&](CArchive& ar) { d = 9; ar >> d; EXPECT_EQ(d, 9); }},
        {"CPoint", [](CArchive& ar) { ar << CPoint(1, 2); },
         [&](CArchive& ar) { pt = CPoint(9, 9); ar >> pt; EXPECT_EQ(pt, CPoint(9, 9)); }},
        {"text", [](CArchive& ar) { ar << std::string("abc"); },
         [&](CArchive& ar) { str = "old"; ar >> str; EXPECT_EQ(str, "old"); }},
        {"text 3-byte prefix", [&](CArchive& ar) { ar << longText; },
         [&](CArchive& ar) { str = "old"; ar >> str; EXPECT_EQ(str, "old"); }},
        {"text 7-byte prefix", [&](CArchive& ar) { ar << hugeText; },
         [&](CArchive& ar) { str = "old"; ar >> str; EXPECT_EQ(str, "old"); }},
        {"list", [](CArchive& ar) { ar << std::vector<std::string>{"a", "bc"}; },
         [&](CArchive& ar) { list = {"old"}; ar >> list; EXPECT_EQ(list, std::vector<std::string>{"old"}); }},
    };
    for (const auto& c : cases) {
        QByteArray data = StoreToBytes(c.write);
        // Every cut, but only a few inside a long body.
        for (qsizetype n = 0; n < data.size(); n = n < 16 ? n + 1 : n + 997) {
            // n stays below the full size, so at least the last byte is missing. Lengths 0 to 16
            // are tried one by one, which cuts the 3-byte and 7-byte prefixes at each position.
            // Steps of 997 follow, so the 70007 bytes of the longest case need 87 loads instead of
            // 70007.
            EXPECT_EQ(CauseOf(data.left(n), c.read), CArchiveException::endOfFile) << c.name << " cut at " << n;
        }
    }
}

// A damaged prefix may claim 4 GiB of text or 4 billion texts; the end of the data must stop it.
TEST(Archive, DamagedLengthsRunIntoTheEnd)
{
    // The prefix claims 0xFFFFFFFF = 4294967295 characters, and two follow.
    std::string str = "old";
    EXPECT_EQ(CauseOf(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b'}), [&](CArchive& ar) { ar >> str; }),
              CArchiveException::endOfFile);
    EXPECT_EQ(str, "old");
    // The two zero bytes after the count are valid empty texts, so a loader that starts on the
    // elements finds two before the data ends. The old list must survive even then.
    std::vector<std::string> list = {"old"};
    EXPECT_EQ(CauseOf(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}), [&](CArchive& ar) { ar >> list; }),
              CArchiveException::endOfFile);
    EXPECT_EQ(list, std::vector<std::string>{"old"});
}

// A count or length that the rest of the data cannot hold (every element takes a byte at least) is
// refused where it stands, before a single element or slice is read from the data behind it.
TEST(Archive, ClaimsBeyondTheRestOfTheDataStopAtThePrefix)
{
    // 2^20 zero bytes read as 2^20 empty texts. A loader that trusted the count would get far into
    // them before failing, and the position check below would show it.
    const QByteArray zeros(1 << 20, '\0');
    struct Case {
        const char* name;
        QByteArray prefix;
        std::function<void(CArchive&)> read;
    };
    std::string str;
    std::vector<std::string> list;
    // "One past the rest" is 0x00100001 = 1048577 against 1048576 bytes left, the smallest claim
    // that has to be refused.
    const Case cases[] = {
        {"4-billion count", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), [&](CArchive& ar) { ar >> list; }},
        {"count one past the rest", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00}), [&](CArchive& ar) { ar >> list; }},
        {"bare count", Bytes({0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00}), [&](CArchive& ar) { ar.ReadCount(); }},
        {"4 GiB text", Bytes({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}), [&](CArchive& ar) { ar >> str; }},
        {"text one past the rest", Bytes({0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00}), [&](CArchive& ar) { ar >> str; }},
    };
    for (const auto& c : cases) {
        QByteArray data = c.prefix + zeros;
        // The buffer is set up here, not through LoadFromBytes, because the test needs its
        // position after the failure.
        QBuffer buffer(&data);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        CArchive ar(&buffer, CArchive::load);
        list = {"old"};
        str = "old";
        int cause = CArchiveException::none;
        try {
            c.read(ar);
        } catch (const CArchiveException& e) {
            cause = e.m_cause;
        }
        EXPECT_EQ(cause, CArchiveException::endOfFile) << c.name;
        // Exactly the prefix may be consumed. An archive that read ahead from its device would
        // fail here as well.
        EXPECT_EQ(buffer.pos(), c.prefix.size()) << c.name;
        EXPECT_EQ(list, std::vector<std::string>{"old"}) << c.name;
        EXPECT_EQ(str, "old") << c.name;
    }

    // A claim that the rest holds exactly is read: 2^20 empty texts, and a text of the whole rest.
    std::vector<std::string> many;
    // An empty text takes one byte, so 0x00100000 texts fill the rest exactly. This guards against
    // a limit that is too strict by one.
    EXPECT_TRUE(LoadFromBytes(Bytes({0xFF, 0xFF, 0x00, 0x00, 0x10, 0x00}) + zeros, [&](CArchive& ar) { ar >> many; }));
    EXPECT_EQ(many.size(), zeros.size());
    EXPECT_TRUE(LoadFromBytes(Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x10, 0x00}) + zeros,
                              [&](CArchive& ar) { ar >> str; }));
    EXPECT_EQ(str.size(), zeros.size());
}

TEST(Archive, WideTextPrefixIsAFormatError)
{
    // 0xFF 0xFFFE, then the length 3 and "abc" in UTF-16LE.
    const QByteArray wide = Bytes({0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b', 0, 'c', 0});
    // The marker 0xFFFE is stored low byte first, as FE FF. The cause must be badIndex and not
    // endOfFile, since the data is complete but in a form that is not accepted.
    std::string str = "old";
    EXPECT_EQ(CauseOf(wide, [&](CArchive& ar) { ar >> str; }), CArchiveException::badIndex);
    EXPECT_EQ(str, "old");

    std::vector<std::string> list = {"old"};
    // The wide text is the second of two elements. "x" loads without error before it, yet the
    // target must not end up with a half-loaded list.
    EXPECT_EQ(CauseOf(Bytes({0x02, 0x00, 0x01, 'x'}) + wide, [&](CArchive& ar) { ar >> list; }),
              CArchiveException::badIndex);
    EXPECT_EQ(list, std::vector<std::string>{"old"});
}

TEST(Archive, WrongDirectionAndClosedArchiveThrow)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive storing(&buffer, CArchive::store);
    int i = 0;
    // FAIL returns from the test function, so a missing exception is reported at this point. The
    // cause names what the archive is, not what was tried: loading from a storing archive gives
    // writeOnly.
    try {
        storing >> i;
        FAIL() << "loaded from a storing archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
    CArchive loading(&buffer, CArchive::load);
    try {
        loading << 1;
        FAIL() << "stored into a loading archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    // After Close the archive has let go of its device, and a further store must throw rather than
    // use a null pointer.
    storing.Close();
    EXPECT_EQ(storing.GetFile(), nullptr);
    EXPECT_THROW(storing << 1, CArchiveException);
}

// A device that refuses the bytes must not look like a successful save.
TEST(Archive, RefusedWriteThrows)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QBuffer refuses writes when opened read-only, which stands in for a device that fails. Close
    // is not called in the try block, so the error has to come out of << itself.
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::store);
    try {
        ar << std::string("abc");
        FAIL() << "a refused write passed";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::genericException);
    }
}

TEST(Archive, RawReadStopsAtTheEndWithoutThrowing)
{
    // Unlike the >> operators, Read reports a shortfall through its return value: 8 bytes asked
    // for, 3 delivered, then 0 at the end.
    LoadFromBytes(Bytes({1, 2, 3}), [](CArchive& ar) {
        char buf[8] = {};
        EXPECT_EQ(ar.Read(buf, 8), 3u);
        EXPECT_EQ(buf[2], 3);
        EXPECT_EQ(ar.Read(buf, 8), 0u);
    });
}

TEST(Archive, CloseFlushesToTheFile)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    {
        CArchive ar(&file, CArchive::store);
        ar << 20060101 << std::string("Aone");
        ar.Close();
    }
    // Closing a QTemporaryFile leaves it on disk until the object is destroyed, so it can be
    // opened again by name while file is in scope.
    file.close();
    QFile check(file.fileName());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    QByteArray data = check.readAll();
    // 20060101 is 0x013217C5, stored low byte first, followed by the length 4 and the characters
    // of "Aone".
    EXPECT_EQ(data.toHex(' '), Bytes({0xC5, 0x17, 0x32, 0x01, 0x04, 'A', 'o', 'n', 'e'}).toHex(' '));
}
