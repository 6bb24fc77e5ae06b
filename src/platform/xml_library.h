#pragma once
// libxml2's start-up, shared by everything here that parses with it. Its first
// initialization is not safe to run on two threads at once (the web pages are
// read on a worker thread while a sheet may be read back on another), so it
// runs once for the whole process, before the first parse.
namespace tov {

// Initializes libxml2's parser once; every later call returns at once.
// Call it before creating any parser.
void InitXmlParser();

}  // namespace tov
