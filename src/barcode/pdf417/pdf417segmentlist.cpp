/*
 * Keeps the runs of a value in a vector, in the order they are added, and hands them out by index.
 * A lookup past either end gives a null pointer, which the type and length functions take as a
 * segment of no type and length 0.
 */
#include "barcode/pdf417/pdf417segmentlist.h"

void SegmentListInit(CPdf417SegmentList& list)
{
    list.pSegments.clear();
    list.pSegments.reserve(20);
}

void SegmentListAdd(CPdf417SegmentList& list, char cType, int nStart, int nEnd)
{
    list.pSegments.push_back({cType, nStart, nEnd});
}

Pdf417Segment* SegmentListGet(CPdf417SegmentList& list, int i)
{
    if (i < 0 || i >= SegmentListSize(list))
        return nullptr;
    // Points into the vector itself: adding can move the storage and removing shifts later
    // segments down, so fetch it again after either.
    return &list.pSegments[i];
}

const Pdf417Segment* SegmentListGet(const CPdf417SegmentList& list, int i)
{
    if (i < 0 || i >= SegmentListSize(list))
        return nullptr;
    return &list.pSegments[i];
}

void SegmentListRemove(CPdf417SegmentList& list, int i)
{
    if (i >= 0 && i < SegmentListSize(list))
        list.pSegments.erase(list.pSegments.begin() + i);
}

int SegmentListSize(const CPdf417SegmentList& list)
{
    return static_cast<int>(list.pSegments.size());
}

bool SegmentIsType(const Pdf417Segment* segment, char cType)
{
    return segment != nullptr && segment->cType == cType;
}

int SegmentLength(const Pdf417Segment* segment)
{
    // nEnd is exclusive, so a run from 3 to 8 has 5 characters.
    return segment != nullptr ? segment->nEnd - segment->nStart : 0;
}

void SegmentListFree(CPdf417SegmentList& list)
{
    list.pSegments.clear();
    list.pSegments.shrink_to_fit();
}
