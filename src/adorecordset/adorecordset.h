#pragma once
// A recordset on the connection of a CAdoDatabase, which must outlive it: cursor and edit actions, a
// row count that also works where the provider cannot count, and field values by name or by ordinal
// converted between the field's VARIANT and plain types. Every error of the database layer ends here
// as a FALSE or 0 result.

#include "adorecordset/adodatabase.h"
#include "framework/olecurrency.h"
#include "framework/oledatetime.h"
#include "platform/ado/recordset.h"
#include "platform/wintypes.h"

#include <memory>
#include <string>
#include <vector>

class CAdoRecordset {
public:
    // nCacheSize -1 leaves the provider's.
    explicit CAdoRecordset(CAdoDatabase* pDatabase, long nCacheSize = -1);
    virtual ~CAdoRecordset();
    CAdoRecordset(const CAdoRecordset&) = delete;
    CAdoRecordset& operator=(const CAdoRecordset&) = delete;

    // A dynamic cursor with optimistic locking. The parameters, Windows-1252 texts, take the places of
    // the statement's '?' marks in order.
    BOOL Open(std::string strSQL, const std::vector<std::string>& lstParameters = {});
    void Close()
    {
        if (IsOpen())
            m_pRecordset->Close();
    }
    BOOL IsOpen() const;
    // 0 MoveFirst, 1 MoveLast, 2 MoveNext, 3 MovePrevious, 4 AddNew, 5 Update, 6 Delete of the current
    // row; any other code does nothing.
    BOOL Action(int nAction);
    BOOL MoveNext() { return Action(2); }
    BOOL MoveLast() { return Action(1); }
    BOOL AddNew() { return Action(4); }
    BOOL Update() { return Action(5); }
    BOOL Delete() { return Action(6); }
    // The rows, counted by walking them when the provider cannot tell; the cursor then stands on the
    // first row.
    int GetRecordCount();
    // Attached once; a later binding is refused.
    void Bind(ado::CADORecordBinding& pAdoRecordBinding);

    BOOL GetFieldValue(LPCTSTR lpFieldName, double& dbValue);
    BOOL GetFieldValue(int nIndex, double& dbValue);
    BOOL GetFieldValue(LPCTSTR lpFieldName, long& lValue);
    BOOL GetFieldValue(int nIndex, long& lValue);
    BOOL GetFieldValue(LPCTSTR lpFieldName, unsigned long& ulValue);
    BOOL GetFieldValue(int nIndex, unsigned long& ulValue);
    BOOL GetFieldValue(LPCTSTR lpFieldName, int& nValue);
    BOOL GetFieldValue(int nIndex, int& nValue);
    // A date is formatted with strDateFormat, "%Y-%m-%d %H:%M:%S" when it is empty.
    BOOL GetFieldValue(LPCTSTR lpFieldName, std::string& strValue, std::string strDateFormat = std::string());
    BOOL GetFieldValue(int nIndex, std::string& strValue, std::string strDateFormat = std::string());
    BOOL GetFieldValue(LPCTSTR lpFieldName, COleDateTime& time);
    BOOL GetFieldValue(int nIndex, COleDateTime& time);
    BOOL GetFieldValue(LPCTSTR lpFieldName, COleCurrency& cyValue);
    BOOL GetFieldValue(int nIndex, COleCurrency& cyValue);
    BOOL GetFieldValue(LPCTSTR lpFieldName, ado::Variant& vtValue);
    BOOL GetFieldValue(int nIndex, ado::Variant& vtValue);

    // An empty text is written as NULL.
    BOOL SetFieldValue(LPCTSTR lpFieldName, std::string strValue);
    BOOL SetFieldValue(int nIndex, std::string strValue);
    // A literal would otherwise pass as a bool.
    BOOL SetFieldValue(LPCTSTR lpFieldName, const char* lpszValue) = delete;
    BOOL SetFieldValue(int nIndex, const char* lpszValue) = delete;
    // A 16-bit integer; a value outside that range is written as a 32-bit one rather than cut.
    BOOL SetFieldValue(LPCTSTR lpFieldName, int nValue);
    BOOL SetFieldValue(int nIndex, int nValue);
    BOOL SetFieldValue(LPCTSTR lpFieldName, long lValue);
    BOOL SetFieldValue(int nIndex, long lValue);
    BOOL SetFieldValue(LPCTSTR lpFieldName, unsigned long ulValue);
    BOOL SetFieldValue(int nIndex, unsigned long ulValue);
    BOOL SetFieldValue(LPCTSTR lpFieldName, double dblValue);
    BOOL SetFieldValue(int nIndex, double dblValue);
    BOOL SetFieldValue(LPCTSTR lpFieldName, COleDateTime time);
    BOOL SetFieldValue(int nIndex, COleDateTime time);
    BOOL SetFieldValue(LPCTSTR lpFieldName, bool bValue);
    BOOL SetFieldValue(int nIndex, bool bValue);
    BOOL SetFieldValue(LPCTSTR lpFieldName, COleCurrency cyValue);
    BOOL SetFieldValue(int nIndex, COleCurrency cyValue);
    BOOL SetFieldValue(LPCTSTR lpFieldName, ado::Variant vtValue);
    BOOL SetFieldValue(int nIndex, ado::Variant vtValue);
    // Pending until Update.
    BOOL PutFieldValue(LPCTSTR lpFieldName, ado::Variant vtFld);
    BOOL PutFieldValue(int nIndex, ado::Variant vtFld);

    CAdoDatabase* m_pDatabase;
    std::unique_ptr<ado::Recordset> m_pRecordset;
    int m_nStatus;
    ado::IADORecordBinding* m_piAdoRecordBinding;
    ado::CADORecordBinding* m_pRecBinding;

private:
    static std::string IntToStr(int nValue);
    static std::string LongToStr(long lValue);
    static std::string ULongToStr(unsigned long ulValue);
    static std::string DblToStr(double dblValue, int nDigits = 20);
    static std::string DblToStr(float fltValue);

    // The value of a field; throws for a field, row or recordset that is not there.
    ado::Variant FieldVariant(const ado::Variant& index);
    template <class T, class Convert>
    BOOL ReadField(const ado::Variant& index, T& value, Convert convert);
    BOOL PutField(const ado::Variant& index, const ado::Variant& vtFld);
    BOOL GetText(const ado::Variant& index, std::string& strValue, const std::string& strDateFormat);
};
