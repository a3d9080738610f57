#pragma once
// The value split into runs that each take one PDF417 compaction mode; it lives only during one encoding.

#include <vector>

struct Pdf417Segment {
    char cType = 'T';  // 'T' text, 'N' numeric, 'B' byte
    int nStart = 0;
    int nEnd = 0;      // one past the last character
};

struct CPdf417SegmentList {
    std::vector<Pdf417Segment> pSegments;
};

void SegmentListInit(CPdf417SegmentList& list);
void SegmentListAdd(CPdf417SegmentList& list, char cType, int nStart, int nEnd);
// nullptr outside 0 ... size - 1, so neighbour tests at either end of the list need no bounds checks.
Pdf417Segment* SegmentListGet(CPdf417SegmentList& list, int i);
const Pdf417Segment* SegmentListGet(const CPdf417SegmentList& list, int i);
void SegmentListRemove(CPdf417SegmentList& list, int i);
int SegmentListSize(const CPdf417SegmentList& list);
bool SegmentIsType(const Pdf417Segment* segment, char cType);
int SegmentLength(const Pdf417Segment* segment);
void SegmentListFree(CPdf417SegmentList& list);
