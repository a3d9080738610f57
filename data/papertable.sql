-- The label-stock table of Paper.dll. Texts compare without regard to letter case, as the original
-- database's did; the other columns take the types its rows are read and written as.
CREATE TABLE MailingLabelDetails (
    ID INTEGER PRIMARY KEY,
    LabelNumber TEXT COLLATE NOCASE,
    Brand TEXT COLLATE NOCASE,
    Type TEXT COLLATE NOCASE,
    PageSize1 TEXT COLLATE NOCASE,
    PageSize SMALLINT,
    TopMargin DOUBLE,
    SideMargin DOUBLE,
    VerticalPitch DOUBLE,
    HorizontalPitch DOUBLE,
    height DOUBLE,
    width DOUBLE,
    NumberAcross SMALLINT,
    NumberDown SMALLINT,
    "Row" SMALLINT,
    "Col" SMALLINT
);

-- Only while the catalogue is imported: a row that is not a label stock stops the build.
CREATE TEMP TRIGGER CatalogueRowIsALabelStock AFTER INSERT ON MailingLabelDetails
WHEN NEW.LabelNumber = '' OR NEW.Brand = '' OR NEW.Type = '' OR NEW.PageSize1 = ''
    OR typeof(NEW.PageSize) <> 'integer' OR typeof(NEW.NumberAcross) <> 'integer'
    OR typeof(NEW.NumberDown) <> 'integer' OR typeof(NEW."Row") <> 'integer' OR typeof(NEW."Col") <> 'integer'
    OR typeof(NEW.TopMargin) <> 'real' OR typeof(NEW.SideMargin) <> 'real' OR typeof(NEW.VerticalPitch) <> 'real'
    OR typeof(NEW.HorizontalPitch) <> 'real' OR typeof(NEW.height) <> 'real' OR typeof(NEW.width) <> 'real'
    OR NEW.NumberAcross < 1 OR NEW.NumberDown < 1 OR NEW.height <= 0 OR NEW.width <= 0
BEGIN
    SELECT RAISE(ABORT, 'a row of data/labelstocks.csv is not a label stock');
END;
