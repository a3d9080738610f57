# The libFuzzer programs, one per loader: fuzz/<name>_fuzz.cpp with its seed corpus in fuzz/corpus/<name>/.
# A new loader joins by its name here, its source and its corpus; the clang build (fuzz/CMakeLists.txt)
# and the CTest runs of the normal build (fuzz/fuzztests.cmake) both follow this list.
set(TAVOLIN_FUZZ_TARGETS
  barcode        # CBarCode of every type from its archive form, then drawn and stored again
  labelstock     # CLabelStock from its archive form, its lengths, and a label drawn in its cell
  labelsettings  # CLabelSettings from its archive form, then the document's rebuild and the labels drawn
  archivetext    # texts, lists of texts and the other archive forms, read, stored and read again
  profile        # the settings file: reading, writing and the value histories, with write-then-read checks
  connectionstring # connection strings parsed, built again from their pairs and parsed again
  document       # document files opened as File Open reads them, against a reader of the layout of its own
)
