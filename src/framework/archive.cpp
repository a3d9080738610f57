/*
 * Turns values into little-endian bytes on a QIODevice and back. The number operators go through
 * WriteLittleEndian and ReadLittleEndian, which rest on WriteExactly and ReadExactly; these check
 * device and direction first and turn a failed or short transfer into a CArchiveException. Texts
 * and lists put a length or count in front, and loading holds it against RemainingBytes before the
 * contents are built. The data carries no type marks, so values must be loaded in the order and
 * with the types in which they were stored.
 */
#include "framework/archive.h"

#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace {

// A sequential device cannot say how much is left; its texts are read in slices, so that the end of
// the data stops a damaged length before its whole claim is taken from memory.
constexpr size_t kReadSlice = 64 * 1024;

} // namespace

const char* CArchiveException::what() const noexcept
{
    switch (m_cause) {
    case none: return "no archive error";
    case genericException: return "the archive's device failed";
    case readOnly: return "an attempt to store into an archive opened for loading";
    case endOfFile: return "an attempt to read past the end of the archive";
    case writeOnly: return "an attempt to load from an archive opened for storing";
    case badIndex: return "the archive's data has an unexpected format";
    case badClass: return "the archive holds an object of an unexpected class";
    case badSchema: return "the archive holds an object of an unexpected version";
    }
    // Reached when m_cause, a public int, holds a value outside the enumeration.
    return "unknown archive error";
}

// Only the load bit is kept, because IsLoading and IsStoring compare the whole mode for equality.
CArchive::CArchive(QIODevice* pDevice, UINT nMode) : m_pDevice(pDevice), m_nMode(nMode & load)
{
}

CArchive::~CArchive()
{
    // A destructor must not throw; a caller that needs to know whether the data arrived calls Close.
    if (m_pDevice != nullptr && IsStoring())
        if (auto* pFile = qobject_cast<QFileDevice*>(m_pDevice))
            pFile->flush();
}

void CArchive::Flush()
{
    if (m_pDevice == nullptr)
        throw CArchiveException(CArchiveException::genericException);
    if (!IsStoring())
        return;
    // Only file devices have a flush of their own to call; for another kind of device this does
    // nothing and reports no failure.
    if (auto* pFile = qobject_cast<QFileDevice*>(m_pDevice); pFile != nullptr && !pFile->flush())
        throw CArchiveException(CArchiveException::genericException);
}

void CArchive::Close()
{
    // Flushing comes first: if it throws, the device stays attached. A second Close throws, since
    // Flush refuses a null device.
    Flush();
    m_pDevice = nullptr;
}

void CArchive::CheckDevice(bool bStoring) const
{
    // Tested before the direction, so a closed archive reports genericException whatever its mode.
    if (m_pDevice == nullptr)
        throw CArchiveException(CArchiveException::genericException);
    if (bStoring && !IsStoring())
        throw CArchiveException(CArchiveException::readOnly);
    if (!bStoring && !IsLoading())
        throw CArchiveException(CArchiveException::writeOnly);
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckDevice(false);
    qint64 nRead = m_pDevice->read(static_cast<char*>(lpBuf), qint64(nMax));
    if (nRead < 0)
        throw CArchiveException(CArchiveException::genericException);
    return UINT(nRead);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    WriteExactly(lpBuf, nMax);
}

void CArchive::ReadExactly(void* lpBuf, size_t nCount)
{
    CheckDevice(false);
    // One read must deliver everything. A short one counts as the end of the data, and the bytes
    // it took stay consumed.
    qint64 nRead = m_pDevice->read(static_cast<char*>(lpBuf), qint64(nCount));
    if (nRead < 0)
        throw CArchiveException(CArchiveException::genericException);
    if (size_t(nRead) != nCount)
        throw CArchiveException(CArchiveException::endOfFile);
}

void CArchive::WriteExactly(const void* lpBuf, size_t nCount)
{
    // The check precedes the empty case, so even a write of zero bytes throws on a closed or
    // loading archive.
    CheckDevice(true);
    if (nCount == 0)
        return;
    if (m_pDevice->write(static_cast<const char*>(lpBuf), qint64(nCount)) != qint64(nCount))
        throw CArchiveException(CArchiveException::genericException);
}

// Shifting makes the stored order independent of the machine's: 0x1234 with N = 2 is written as
// the bytes 34 12.
template <size_t N>
void CArchive::WriteLittleEndian(std::uint64_t value)
{
    std::array<unsigned char, N> bytes;
    for (size_t i = 0; i < N; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    WriteExactly(bytes.data(), N);
}

template <size_t N>
std::uint64_t CArchive::ReadLittleEndian()
{
    std::array<unsigned char, N> bytes;
    ReadExactly(bytes.data(), N);
    std::uint64_t value = 0;
    // The byte is widened before the shift; as a promoted int it could not be shifted by the 32 to
    // 56 bits that N = 8 needs.
    for (size_t i = 0; i < N; ++i)
        value |= std::uint64_t(bytes[i]) << (8 * i);
    return value;
}

CArchive& CArchive::operator<<(BYTE by)
{
    WriteLittleEndian<1>(by);
    return *this;
}

CArchive& CArchive::operator<<(WORD w)
{
    WriteLittleEndian<2>(w);
    return *this;
}

CArchive& CArchive::operator<<(int i)
{
    // Negative numbers are stored in two's complement: -2 becomes FE FF FF FF, and loading
    // converts it back through the same unsigned type.
    WriteLittleEndian<4>(std::uint32_t(i));
    return *this;
}

CArchive& CArchive::operator<<(UINT u)
{
    WriteLittleEndian<4>(u);
    return *this;
}

CArchive& CArchive::operator<<(double d)
{
    // The double's bit pattern is itself the stored form, so a platform with another
    // representation must not compile.
    static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
    WriteLittleEndian<8>(std::bit_cast<std::uint64_t>(d));
    return *this;
}

CArchive& CArchive::operator<<(CPoint pt)
{
    return *this << pt.x << pt.y;
}

CArchive& CArchive::operator>>(BYTE& by)
{
    by = BYTE(ReadLittleEndian<1>());
    return *this;
}

CArchive& CArchive::operator>>(WORD& w)
{
    w = WORD(ReadLittleEndian<2>());
    return *this;
}

CArchive& CArchive::operator>>(int& i)
{
    i = int(std::uint32_t(ReadLittleEndian<4>()));
    return *this;
}

CArchive& CArchive::operator>>(UINT& u)
{
    u = UINT(ReadLittleEndian<4>());
    return *this;
}

CArchive& CArchive::operator>>(double& d)
{
    d = std::bit_cast<double>(ReadLittleEndian<8>());
    return *this;
}

CArchive& CArchive::operator>>(CPoint& pt)
{
    // Both words are read into locals first, so pt keeps its old value when the second read
    // throws.
    int x = 0;
    int y = 0;
    *this >> x >> y;
    pt = CPoint(x, y);
    return *this;
}

void CArchive::WriteCount(DWORD dwCount)
{
    // 0xFFFF is the marker of the long form, so that count needs the long form too: 65534 is
    // stored as FE FF, 65535 as FF FF, then FF FF 00 00.
    if (dwCount < 0xFFFF) {
        *this << WORD(dwCount);
    } else {
        *this << WORD(0xFFFF);
        *this << UINT(dwCount);
    }
}

std::uint64_t CArchive::RemainingBytes() const
{
    // The largest value lets every claim pass CheckClaim; for such a device ReadExactly finds the
    // end instead.
    if (m_pDevice->isSequential())
        return std::numeric_limits<std::uint64_t>::max();
    // A position beyond the end gives 0; unclamped, the negative difference would turn into a huge
    // unsigned number.
    return std::uint64_t(std::max<qint64>(m_pDevice->size() - m_pDevice->pos(), 0));
}

void CArchive::CheckClaim(std::uint64_t nBytes) const
{
    // Callers have already read the prefix, so only the bytes after it count. A claim equal to the
    // remainder passes.
    if (nBytes > RemainingBytes())
        throw CArchiveException(CArchiveException::endOfFile);
}

DWORD CArchive::ReadCount()
{
    WORD wCount = 0;
    *this >> wCount;
    DWORD dwCount = wCount;
    if (wCount == 0xFFFF) {
        UINT dwLong = 0;
        *this >> dwLong;
        dwCount = dwLong;
    }
    // Every element takes at least one byte: a count that the rest of the data cannot hold is damage,
    // found before millions of empty elements are made from it.
    CheckClaim(dwCount);
    return dwCount;
}

CArchive& CArchive::operator<<(const std::string& str)
{
    // The widest prefix holds a 32-bit length; a longer text cannot be stored without corrupting it.
    if (str.size() > 0xFFFFFFFFu)
        throw CArchiveException(CArchiveException::genericException);
    size_t nLength = str.size();
    // The word form stops below 0xFFFE because that word announces a wide text. Length 254 is
    // stored as FE, 255 as FF FF 00, and 65534 as FF FF FF FE FF 00 00.
    if (nLength < 255) {
        *this << BYTE(nLength);
    } else {
        *this << BYTE(0xFF);
        if (nLength < 0xFFFE) {
            *this << WORD(nLength);
        } else {
            *this << WORD(0xFFFF);
            *this << UINT(nLength);
        }
    }
    WriteExactly(str.data(), nLength);
    return *this;
}

// Takes 1, 3 or 7 bytes from the device, depending on the form. A longer form than needed is
// accepted: FF 05 00 gives 5.
size_t CArchive::ReadStringLength()
{
    BYTE bLength = 0;
    *this >> bLength;
    if (bLength < 0xFF)
        return bLength;
    WORD wLength = 0;
    *this >> wLength;
    // The wide-text marker: a wide text in an 8-bit archive can only be damage or a foreign file.
    if (wLength == 0xFFFE)
        throw CArchiveException(CArchiveException::badIndex);
    if (wLength < 0xFFFF)
        return wLength;
    UINT dwLength = 0;
    *this >> dwLength;
    return dwLength;
}

CArchive& CArchive::operator>>(std::string& str)
{
    size_t nLength = ReadStringLength();
    CheckClaim(nLength);
    std::string strNew;
    // A text of 150000 bytes is read in slices of 65536, 65536 and 18928. Memory grows only after
    // the slice before has arrived, and an empty text reads nothing.
    while (strNew.size() < nLength) {
        size_t nOld = strNew.size();
        size_t nSlice = std::min(kReadSlice, nLength - nOld);
        strNew.resize(nOld + nSlice);
        ReadExactly(strNew.data() + nOld, nSlice);
    }
    str = std::move(strNew);
    return *this;
}

CArchive& CArchive::operator<<(const std::vector<std::string>& list)
{
    if (list.size() > 0xFFFFFFFFu)
        throw CArchiveException(CArchiveException::genericException);
    WriteCount(DWORD(list.size()));
    // Even an empty text writes its length byte, which is what lets ReadCount treat the count as a
    // minimum number of bytes.
    for (const auto& str : list)
        *this << str;
    return *this;
}

CArchive& CArchive::operator>>(std::vector<std::string>& list)
{
    DWORD dwCount = ReadCount();
    // No reserve by the count: a damaged count must run into the end of the data, not into memory.
    std::vector<std::string> listNew;
    for (DWORD i = 0; i < dwCount; ++i) {
        std::string str;
        *this >> str;
        listNew.push_back(std::move(str));
    }
    list = std::move(listNew);
    return *this;
}
