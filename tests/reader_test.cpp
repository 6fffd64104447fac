#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "reader/lexer.h"
#include "reader/parse_datatypes.h"
#include "reader/parse_storage.h"
#include "reader/script_reader.h"
#include "reader/token_stream.h"
#include "repora/core/statement.h"

namespace {

using namespace std::string_literals;
using namespace repora::reader;

ReadResult Read(std::string const& text, ReadOptions options = {}) {
  ReadResult result;
  ReadScript("test.sql", text, options, result);
  return result;
}

std::string PlaceOf(ReadResult const& result, Source const* source, std::size_t offset) {
  auto const position = source->PositionOf(offset);
  return (source == result.sources[0].get() ? "" : source->Name() + ":") +
         std::to_string(position.line) + ":" + std::to_string(position.column);
}

// "line:column text" of the statements read, one a line.
std::string Statements(ReadResult const& result) {
  std::string text;
  for (auto const& statement : result.statements)
    text += PlaceOf(result, statement.source, statement.offset) + " " +
            statement.object->AsString() + "\n";
  return text;
}

// "line:column kind text" of the messages, one a line; those of a statement read with its number.
std::string Messages(ReadResult const& result) {
  std::string text;
  for (auto const& message : result.diagnostics) {
    text += PlaceOf(result, message.source, message.offset);
    text += message.kind == DiagnosticKind::Syntax ? " syntax " : " note ";
    if (message.statement != 0) text += "#" + std::to_string(message.statement) + " ";
    text += message.text + "\n";
  }
  return text;
}

struct Case {
  char const* title;
  std::string script;
  std::string statements;
  std::string messages;
};

void Check(std::vector<Case> const& cases) {
  for (auto const& one : cases) {
    SCOPED_TRACE(one.title);
    auto const result = Read(one.script);
    EXPECT_EQ(Statements(result), one.statements);
    EXPECT_EQ(Messages(result), one.messages);
  }
}

// The tokens of a text, separated by blanks, faults as <kind:text>.
std::string Tokens(std::string_view text) {
  std::string tokens;
  Lexer lexer(text);
  for (auto token = lexer.Next(); token.kind != TokenKind::End; token = lexer.Next()) {
    auto const part = std::string(text.substr(token.offset, token.length));
    constexpr char kKinds[] = {'e', 'w', 'q', 'n', 's', 'p', 'f'};
    tokens += kKinds[static_cast<int>(token.kind)];
    tokens += token.kind == TokenKind::Fault ? std::to_string(static_cast<int>(token.fault())) +
                                                   "@" + std::to_string(token.offset)
                                             : "[" + part + "]";
    tokens += ' ';
  }
  return tokens;
}

TEST(Lexer, CutsATextIntoTokens) {
  struct {
    std::string text, tokens;
  } const cases[] = {
      {"A_1$#b Größe \xC4rger", "w[A_1$#b] w[Größe] w[\xC4rger] "},
      {"a\xC2\xA0\xE3\x80\x80"
       "b\x1A",
       "w[a] w[b] "},
      {"&a. &&b..c x_&y.z_1 a & b ${s.x}.t",
       "w[&a.] w[&&b.] p[.] w[c] w[x_&y.z_1] w[a] p[&] "
       "w[b] w[${s.x}] p[.] w[t] "},
      {"1 1.5 .5 1e10 1.5E-3 64K 1..9 5.",
       "n[1] n[1.5] n[.5] n[1e10] n[1.5E-3] n[64K] n[1] p[..] "
       "n[9] n[5.] "},
      {"'it''s' '' N'x' n'y'", "s['it''s'] s[''] s[N'x'] s[n'y'] "},
      {"q'[it's]' Q'!a'b!' nq'{}}' q'(')' q'<>>' q'\xC3\xA9'x\xC3\xA9'",
       "s[q'[it's]'] s[Q'!a'b!'] s[nq'{}}'] s[q'(')'] s[q'<>>'] s[q'\xC3\xA9'x\xC3\xA9'] "},
      {"xq'a' q 'b'", "w[xq] s['a'] w[q] s['b'] "},
      {"\"A \"\"b\" x\"y\"", "q[\"A \"] q[\"b\"] w[x] q[\"y\"] "},
      {"a||b:=c=>d<>e**f@g%h",
       "w[a] p[||] w[b] p[:=] w[c] p[=>] w[d] p[<>] w[e] p[**] w[f] p[@] "
       "w[g] p[%] w[h] "},
      {"a--b ' c\rd /* ' -- */ e", "w[a] w[d] w[e] "},
      {"a 'b\nc", "w[a] f1@2 "},
      {"q'[ ]x' q'[", "f1@0 "},
      {"\"a\n\"b\" c", "f2@0 q[\"b\"] w[c] "},
      {"a /* b", "w[a] f3@2 "},
      {"a\0b\x01"s, "w[a] f4@1 w[b] f4@3 "},
  };
  for (auto const& one : cases) EXPECT_EQ(Tokens(one.text), one.tokens);
}

TEST(Keywords, AreFoundInAnyCaseAndNothingElseIs) {
  for (std::uint16_t i = 1; !TextOf(static_cast<Word>(i)).empty(); ++i) {
    auto const word = static_cast<Word>(i);
    std::string text(TextOf(word));
    EXPECT_EQ(FindWord(text), word);
    for (char& c : text)
      if (c != '_') c = static_cast<char>(c | 0x20);
    EXPECT_EQ(FindWord(text), word);
    text.back() = '!';
    EXPECT_EQ(FindWord(text), K_NONE);
  }
  EXPECT_EQ(FindWord("T"), K_NONE);
  EXPECT_EQ(FindWord("TABLED"), K_NONE);
}

TEST(Source, KnowsLinesOfEveryKindAndColumnsOfCharacters) {
  Source const source("x",
                      "\xEF\xBB\xBF"
                      "a\r\n\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z\r\xC4\xFFz\n\nend");
  EXPECT_EQ(source.Text().substr(0, 3), "a\r\n");
  struct {
    char const* at;
    std::size_t line, column;
    char const* text;
  } const cases[] = {{"end", 5, 1, "end"},
                     {"\xFFz", 3, 2, "\xC4\xFFz"},
                     {"z\r", 2, 4, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"},
                     {"\xC4", 3, 1, "\xC4\xFFz"},
                     {"z\n", 3, 3, "\xC4\xFFz"},
                     {"\n\nend", 3, 4, "\xC4\xFFz"},
                     {"\r\n", 1, 2, "a"},
                     {"a", 1, 1, "a"}};
  for (auto const& one : cases) {
    SCOPED_TRACE(one.at);
    auto const offset = source.Text().find(one.at);
    EXPECT_EQ(source.PositionOf(offset).line, one.line);
    EXPECT_EQ(source.PositionOf(offset).column, one.column);
    EXPECT_EQ(source.LineAt(offset), one.text);
  }
  auto const beyond = source.PositionOf(1000);
  EXPECT_EQ(beyond.line, 5U);
  EXPECT_EQ(beyond.column, 4U);
}

TEST(Splitter, EndsStatementsAsSqlplusDoes) {
  Check({
      {"semicolons", "create sequence a;create sequence b ; ;;\n create sequence c;",
       "1:1 CREATE SEQUENCE a;\n1:19 CREATE SEQUENCE b;\n2:2 CREATE SEQUENCE c;\n", ""},
      {"lines of a slash", "create sequence a\n / \t\r\ncreate sequence b\r/\rcreate sequence c\n/",
       "1:1 CREATE SEQUENCE a;\n3:1 CREATE SEQUENCE b;\n5:1 CREATE SEQUENCE c;\n", ""},
      {"a slash that runs the same once more is left out", "create sequence a;\n/\n/\n",
       "1:1 CREATE SEQUENCE a;\n", ""},
      {"a slash that divides", "create table t (a number default 4\n/ 2);",
       "1:1 CREATE TABLE t( a NUMBER DEFAULT 4\n/ 2);\n", ""},
      {"what looks like an end in comments, strings and names",
       "create /* ;\n/\n */ table t ( -- ;\n a number default ';\n/\n', \"b;\" date);",
       "1:1 CREATE TABLE t( a NUMBER DEFAULT ';\n/\n', b; DATE);\n", ""},
      {"no end at all", "create sequence a", "1:1 CREATE SEQUENCE a;\n", ""},
      {"nothing", " -- only\n/* comments */\n;\n/", "", ""},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "create sequence a;",
       "1:1 CREATE SEQUENCE a;\n", ""},
      {"bytes of other encodings",
       "create sequence \xC4rger; create sequence gr\xC3\xB6\xC3\x9F"
       "e x;",
       "1:1 CREATE SEQUENCE \xC4rger;\n",
       "1:46 syntax expected an option of the sequence, found 'x'\n"},
  });
}

TEST(Splitter, PassesOverCommands) {
  // Each line is a command that would spoil the statement behind it.
  for (std::string const command : {"REM it's \"a ( remark -",
                                    "rem",
                                    "Remark x;",
                                    "PROMPT don't -----",
                                    "prompt... \"it's",
                                    "pro ;",
                                    "SET ECHO ON",
                                    "set define off;",
                                    "spo x.log",
                                    "DEFINE",
                                    "def a = 'b'",
                                    "UNDEFINE a",
                                    "CONNECT a/b@c",
                                    "CONN / AS SYSDBA",
                                    "DISC",
                                    "WHENEVER SQLERROR EXIT 1",
                                    "SHOW ERRORS",
                                    "sho err",
                                    "COLUMN a FORMAT a10 -\n  HEADING 'x'",
                                    "COL a",
                                    "PAUSE",
                                    "HOST ls",
                                    "! ls 'x",
                                    "VARIABLE x NUMBER",
                                    "var y",
                                    "PRINT x",
                                    "TTITLE 'x'",
                                    "bti OFF",
                                    "comp sum of x on x",
                                    "attr T",
                                    "help set",
                                    "hist",
                                    "ed",
                                    "sav x",
                                    "get x",
                                    "passw",
                                    "l",
                                    "l 1 2",
                                    "list last",
                                    "r",
                                    "run;",
                                    "cl scr",
                                    "$ rm x",
                                    "$rm y",
                                    "BREAK ON x",
                                    "CLEAR SCREEN",
                                    "TIMING START",
                                    "DESC emp",
                                    "describe emp",
                                    "STORE SET x",
                                    "PASSWORD",
                                    "ARCHIVE LOG LIST",
                                    "STARTUP",
                                    "SHUTDOWN IMMEDIATE",
                                    "RECOVER DATABASE"}) {
    SCOPED_TRACE(command);
    auto const result = Read(command + "\n  create sequence a;");
    ASSERT_EQ(result.statements.size(), 1U);
    EXPECT_EQ(result.statements[0].object->AsString(), "CREATE SEQUENCE a;");
    EXPECT_EQ(Messages(result), "");
  }
  Check({
      {"SET that is a statement",
       "SET ROLE x; set transaction read only; SET CONSTRAINTS ALL\nDEFERRED;", "",
       "1:1 note SET ROLE is outside the data model; such statements are left out\n"
       "1:13 note SET TRANSACTION is outside the data model; such statements are left out\n"
       "1:40 note SET CONSTRAINTS is outside the data model; such statements are left out\n"},
      {"words of commands within a statement",
       "create table start1 (\nset number,\nprompt date,\nexit date)\ntablespace\nspool;",
       "1:1 CREATE TABLE start1( set NUMBER, prompt DATE, exit DATE) TABLESPACE spool;\n", ""},
  });
}

TEST(Splitter, FindsTheEndOfUnitsOfCode) {
  struct {
    char const* title;
    char const* unit;
    bool outside = false;
  } const units[] = {
      {"procedure", "create or replace procedure p as begin if a then null; end if; end p;"},
      {"loops and cases",
       "create function f return t.x%type is v number; begin for i in 1..3 loop v := case when a "
       "then 1 else 2 end; case v when 1 then null; end case; end loop; return v; end;"},
      {"nested subprograms",
       "create procedure p is procedure q; function r(a number) return number is begin return 1; "
       "end; procedure q is begin null; end q; begin declare x date; begin q; end; end;"},
      {"names like keywords",
       "create procedure p is result char(1); language varchar2(3); begin t.end := t.case; "
       "x.begin(1); end;"},
      {"strings and comments",
       "create procedure p is begin x := 'end; '; y := q'[ ' end; ]'; -- end;\n /* end; */ null; "
       "end;"},
      {"package", "create package p is procedure q; x constant number := 1; end p;"},
      {"package body with initialisation",
       "create or replace editionable package body p as procedure q is begin null; end; begin q; "
       "end;"},
      {"type body",
       "create type body t as constructor function t return self as result is begin return; end; "
       "member procedure m is begin null; end; end;"},
      {"trigger",
       "create trigger g before insert on t for each row when (new.a is null) declare b number; "
       "begin null; end;"},
      {"compound trigger",
       "create trigger g for insert on t compound trigger x number; before statement is begin "
       "null; end before statement; after each row is y date; begin null; end after each row; "
       "end g;"},
      {"function in C", "create function f return number as language c library l name \"f\";"},
      {"function in Java", "create function f return number is language java name 'A.b()';"},
      {"declaration without body", "create function f return t aggregate using u;"},
      {"type without body", "create type t as object (a number, member function f return date);"},
      {"block", "declare a number; begin null; end;", true},
      {"labelled block", "<<b>> begin null; end b;", true},
      {"query with a function", "with function f return number is begin return 1; end; select 1;",
       true},
  };
  for (auto const& one : units) {
    for (std::string const end : {"\n", "\n/\n", "\n\n  /  \r\n/\n"}) {
      SCOPED_TRACE(one.title + end);
      auto const result = Read(one.unit + end + "create sequence a;");
      ASSERT_EQ(result.statements.size(), one.outside ? 1U : 2U) << Messages(result);
      EXPECT_EQ(result.unread, 0U) << Messages(result);
      EXPECT_EQ(result.outside > 0, one.outside) << Messages(result);
      EXPECT_EQ(Messages(result).find("syntax"), std::string::npos) << Messages(result);
    }
  }
}

TEST(Splitter, UnitsEndAtTheirSlashOrWhereAStatementStarts) {
  struct {
    char const* title;
    char const* script;
    std::size_t unread;
  } const cases[] = {
      {"source text up to the slash",
       "create java source named x as\nclass A { char c = '\"'; // it's\n int a = 1 / 2; }\n/\n",
       0},
      {"an END too many does not cut the unit",
       "create procedure p is begin null; end; end; x := 1; end;\n/\n", 0},
      {"an END that is missing does not swallow the script",
       "create procedure p is begin if a then null; end;\ncreate spfile from memory;\n", 1},
      {"a trigger that calls", "create trigger g before insert on t call p(:new.a)\n/\n", 0},
      {"a dot ends input", "create procedure p is begin null; end\n.\n/\n", 0},
  };
  for (auto const& one : cases) {
    SCOPED_TRACE(one.title);
    auto const result = Read(one.script + "create sequence a;"s);
    EXPECT_EQ(result.statements.size(), 2U);
    EXPECT_EQ(result.unread, one.unread);
    EXPECT_EQ(Messages(result).find("syntax"), std::string::npos) << Messages(result);
  }
}

TEST(ScriptReader, CountsWhatIsOutsideTheModel) {
  auto const result = Read(
      "insert into t values (1);\ninsert into t values (2);\nbegin null; end;\n/\n"
      "declare a date; begin null; end;\n/\ncreate table if not exists t (a number);\n"
      "alter session set x = 1; (select 1 from dual);alter view v read only;");
  EXPECT_EQ(Messages(result),
            "1:1 note INSERT is outside the data model; such statements are left out\n"
            "3:1 note PL/SQL block is outside the data model; such statements are left out\n"
            "7:14 note #1 IF NOT EXISTS is skipped\n"
            "8:1 note ALTER SESSION is outside the data model; such statements are left out\n"
            "8:26 note SELECT is outside the data model; such statements are left out\n"
            "8:60 note clause READ ONLY is skipped\n");
  EXPECT_EQ(result.statements.size(), 1U);
  EXPECT_EQ(result.unread, 1U);
  EXPECT_EQ(result.outside, 6U);
}

TEST(ScriptReader, ReportsWhatIsNotClosedWhereItOpens) {
  auto const a = "create sequence a;\n"s;
  auto const read_a = "1:1 CREATE SEQUENCE a;\n"s;
  Check({
      {"string", a + "create table t (x number default 'abc", read_a,
       "2:34 syntax string is not closed; a quote within a string is written as two\n"},
      {"string, and the script goes on",
       a + "insert into t values ('abc);\n  x;\ncreate sequence b;\ncreate sequence c;",
       read_a + "4:1 CREATE SEQUENCE b;\n5:1 CREATE SEQUENCE c;\n",
       "2:23 syntax string is not closed; a quote within a string is written as two\n"},
      {"string that is cut off in the midst of code",
       a + "comment on table t is 'run this:\nx := 1;\ny := 2;\n", read_a,
       "2:23 syntax string is not closed; a quote within a string is written as two\n"},
      {"string with a delimiter", a + "comment on table t is q'[it''s]", read_a,
       "2:23 syntax string is not closed; a quote within a string is written as two\n"},
      {"string in a unit", a + "create procedure p is begin x := 'a; end;\n/\ncreate sequence b;",
       read_a + "4:1 CREATE SEQUENCE b;\n",
       "2:34 syntax string is not closed; a quote within a string is written as two\n"},
      {"comment", a + "create sequence b /* rest\ncreate sequence c;", read_a,
       "2:19 syntax comment is not closed\n"},
      {"comment between statements", a + " /* rest\ncreate sequence c;", read_a,
       "2:2 syntax comment is not closed\n"},
      {"quoted name", a + "create table \"t (a\nnumber); create sequence b;",
       read_a + "3:10 CREATE SEQUENCE b;\n", "2:14 syntax quoted name is not closed\n"},
      {"parenthesis", a + "create table t (a number(3), b date; create sequence b;",
       read_a + "2:38 CREATE SEQUENCE b;\n", "2:16 syntax parenthesis is not closed\n"},
      {"parenthesis in a clause that is skipped", a + "create table t (a date) partition by x (y",
       read_a, "2:40 syntax parenthesis is not closed\n"},
  });
}

TEST(ScriptReader, GivesBinaryInputOneMessage) {
  std::string binary(
      "\x7F"
      "ELF\x02\x01\x00\x00;;\x80;'x",
      14);
  for (int i = 0; i < 5000; ++i) binary += static_cast<char>(i * 37 % 251);
  Check({
      {"binary", binary, "",
       "1:7 syntax not a script: it holds NUL bytes, as binary files and UTF-16 do\n"},
      {"UTF-16",
       "\xFF\xFE"
       "c\0r\0e\0a\0;\0x\0;\0"s,
       "", "1:4 syntax not a script: it holds NUL bytes, as binary files and UTF-16 do\n"},
      {"a NUL byte in a statement that is kept", "create table t (a\0 number); create sequence a;"s,
       "1:29 CREATE SEQUENCE a;\n", "1:18 syntax byte 0x00 cannot stand in a statement\n"},
      {"a NUL byte in a string that is kept",
       "create table t (a number default 'x\0y'); create sequence a;"s, "1:42 CREATE SEQUENCE a;\n",
       "1:36 syntax byte 0x00 cannot stand in a statement\n"},
      {"one in what is left out", "insert into t values ('\0' || \0);"s, "",
       "1:1 note INSERT is outside the data model; such statements are left out\n"},
      {"prose", "Dear all; see you", "", "1:1 syntax expected a statement, found 'Dear'\n"},
  });
}

TEST(ScriptReader, SaysWhereAStatementGoesWrong) {
  auto const long_text = "create sequence a '" + std::string(50, 'x') + "';";
  Check({
      {"kind of object", "create or replace widget w;", "",
       "1:19 syntax expected the kind of an object, found 'widget'\n"},
      {"nothing to create", "create", "",
       "1:7 syntax expected the kind of an object, found the end of the statement\n"},
      {"name", "create sequence 'a';", "", "1:17 syntax expected a name, found the string 'a'\n"},
      {"segment of a name", "create sequence a.;", "",
       "1:19 syntax expected a name, found the end of the statement\n"},
      {"number", "create sequence a increment by x;", "",
       "1:32 syntax expected a number, found 'x'\n"},
      {"keyword", "create sequence a\nstart 5;", "", "2:7 syntax expected WITH, found '5'\n"},
      {"what is found is cut", long_text, "",
       "1:19 syntax expected an option of the sequence, found the string '" + std::string(39, 'x') +
           "...\n"},
      {"synonym", "create synonym a to b;", "", "1:18 syntax expected FOR, found 'to'\n"},
      {"rest of a statement", "create synonym a for b c;", "",
       "1:24 syntax expected the end of the statement, found 'c'\n"},
      {"column", "create table t (a number b);", "",
       "1:26 syntax expected ',' or ')', found 'b'\n"},
      {"column list", "create table t (a number,);", "",
       "1:26 syntax expected a name, found ')'\n"},
      {"length", "create table t (a varchar2(x));", "",
       "1:28 syntax expected a number, found 'x'\n"},
      {"interval", "create table t (a interval hour);", "",
       "1:28 syntax expected YEAR or DAY, found 'hour'\n"},
      {"default", "create table t (a number default, b date);", "",
       "1:33 syntax expected an expression, found ','\n"},
      {"default that breaks off", "create table t (a number default 1 +);", "",
       "1:37 syntax expected an expression, found ')'\n"},
      {"case that breaks off", "create table t (a number default (1) + case x);", "",
       "1:46 syntax expected END, found ')'\n"},
      {"columns", "create table t tablespace x;", "",
       "1:28 syntax expected '(' or AS, found the end of the statement\n"},
      {"storage", "create table t (a date) storage (initial 1 foo);", "",
       "1:44 syntax expected a storage option or ')', found 'foo'\n"},
      {"organization", "create table t (a date) organization list;", "",
       "1:38 syntax expected HEAP, INDEX or EXTERNAL, found 'list'\n"},
      {"on commit", "create table t (a date) on commit keep rows;", "",
       "1:35 syntax expected DELETE ROWS or PRESERVE ROWS, found 'keep'\n"},
      {"a parenthesis too many", "create table t (a date));", "",
       "1:24 syntax expected the end of the statement, found ')'\n"},
      {"a semicolon that is missing", "create table t (a date) inmemory\ncreate table u (b date);",
       "1:1 CREATE TABLE t( a DATE);\n2:1 CREATE TABLE u( b DATE);\n",
       "1:25 note #1 clause INMEMORY is skipped\n"
       "1:33 note #1 ';' is missing at the end of the statement\n"},
  });
}

TEST(ScriptReader, NotesWhatItSkipsOncePerStatement) {
  Check({
      {"words of clauses as names",
       "create table t (constraint number, primary date, unique_ date, check_ char, ref char(2), "
       "foreign date, scope number, using date unique);",
       "1:1 CREATE TABLE t( constraint NUMBER, primary DATE, unique_ DATE, check_ CHAR, ref "
       "CHAR(2), foreign DATE, scope NUMBER, using DATE UNIQUE);\n",
       ""},
      {"ends of defaults",
       "create table t (a number default 1 + (2 * 3) not null, b date default case when 1 = 1 then "
       "case x when 'not null' then null end else sysdate end null, c number default on null "
       "s.nextval, d timestamp default timestamp '2000-01-01' + interval '1' day(2) unique, e "
       "number default -1, f varchar2(9) default 'a' || user encrypt no salt not null);",
       "1:1 CREATE TABLE t( a NUMBER DEFAULT 1 + (2 * 3) NOT NULL, b DATE DEFAULT case when 1 = 1 "
       "then case x when 'not null' then null end else sysdate end NULL, c NUMBER DEFAULT "
       "s.nextval, d TIMESTAMP DEFAULT timestamp '2000-01-01' + interval '1' day(2) UNIQUE, e "
       "NUMBER DEFAULT -1, f VARCHAR2(9) DEFAULT 'a' || user NOT NULL);\n",
       "1:169 note #1 ON NULL of a default is skipped\n"
       "1:316 note #1 clause ENCRYPT is skipped\n"},
      {"columns that are made up",
       "create table t (a number generated by default on null as identity (start with 1) primary "
       "key, b number generated always as (a + 1) virtual, c as (a * 2), d date invisible);",
       "1:1 CREATE TABLE t( a NUMBER PRIMARY KEY, b NUMBER, c, d DATE);\n",
       "1:26 note #1 AS IDENTITY is skipped\n"
       "1:104 note #1 expression of a virtual column is skipped (2)\n"
       "1:162 note #1 clause INVISIBLE is skipped\n"},
      {"clauses of a table",
       "create table t (a number, supplemental log data (all) columns, b clob) segment creation "
       "deferred pctfree 5 lob (b) store as securefile (tablespace x) partition by hash (a) "
       "partitions 4 store in (p, q) enable primary key using index tablespace y row store "
       "compress "
       "advanced inmemory priority high tablespace z read only;",
       "1:1 CREATE TABLE t( a NUMBER, b CLOB,  SUPPLEMENTAL LOG DATA (ALL) COLUMNS) ENABLE PRIMARY "
       "KEY USING INDEX TABLESPACE y PCTFREE 5 TABLESPACE z COMPRESS LOB (b) STORE AS (TABLESPACE "
       "x) PARTITION BY HASH(a) PARTITIONS 4 STORE IN(p, q);\n",
       "1:72 note #1 clause SEGMENT CREATION is skipped\n"
       "1:125 note #1 SECUREFILE is skipped\n"
       "1:265 note #1 kind of compression is skipped\n"
       "1:274 note #1 clause INMEMORY is skipped\n"
       "1:310 note #1 clause READ ONLY is skipped\n"},
      {"query",
       "create table t (a, b) parallel 4 as with q as (select 1 from dual) select * from q;",
       "1:1 CREATE TABLE t( a, b) PARALLEL 4 with q as (select 1 from dual) select * from q;\n",
       ""},
      {"query as the library renders it", "create table t ( a) SELECT b FROM u;",
       "1:1 CREATE TABLE t( a) SELECT b FROM u;\n", ""},
      {"storage", "create table t (a date) storage (initial 64 k flash_cache keep maxsize 2 g);",
       "1:1 CREATE TABLE t( a DATE) STORAGE ( INITIAL 64K );\n",
       "1:47 note #1 storage option FLASH_CACHE is skipped\n"
       "1:64 note #1 storage option MAXSIZE is skipped\n"},
      {"sequence", "create sequence if not exists s sharing = none scale extend keep session;",
       "1:1 CREATE SEQUENCE s;\n",
       "1:17 note #1 IF NOT EXISTS is skipped\n"
       "1:33 note #1 clause SHARING is skipped\n"
       "1:48 note #1 clause SCALE is skipped\n"
       "1:61 note #1 clause KEEP is skipped\n"
       "1:66 note #1 clause SESSION is skipped\n"},
      {"of a statement that fails nothing is noted", "create table t (a number not null", "",
       "1:16 syntax parenthesis is not closed\n"},
  });
}

TEST(ScriptReader, BoundsNesting) {
  auto const table = [](std::string const& value) {
    return "create table t (a number default " + value + ");";
  };
  auto const parentheses = [](std::size_t depth) {
    return std::string(depth, '(') + "1" + std::string(depth, ')');
  };
  auto const cases = [](std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "case when ";
    text += "1";
    for (std::size_t i = 0; i < depth; ++i) text += " end";
    return text;
  };
  EXPECT_EQ(Messages(Read(table(parentheses(1000)))), "");
  EXPECT_EQ(Messages(Read(table(cases(1000)))), "");
  EXPECT_EQ(Messages(Read(table(parentheses(1001)))),
            "1:1034 syntax nesting deeper than 1,000 levels\n");
  EXPECT_EQ(Messages(Read(table(cases(1001)))),
            "1:10034 syntax nesting deeper than 1,000 levels\n");
  EXPECT_EQ(Messages(Read(table(cases(600) + " + ((1))" + std::string(900000, '(')))),
            "1:9443 syntax nesting deeper than 1,000 levels\n");
}

// Chains of conditions are no nesting, and neither they nor what nests costs a stack.
TEST(ScriptReader, ReadsConditionsOfAnyLength) {
  auto const repeat = [](std::size_t times, std::string const& text) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
  };
  auto const chain = repeat(100000, "a > 1 AND ") + repeat(100000, "NOT ") + "b = 2" +
                     repeat(100000, " OR c IS NULL");
  auto const nested = repeat(998, "(b = 2 AND ") + "((a + 1)) > 1" + repeat(998, ")");
  auto const unreadable = repeat(1000, "(x y OR ") + "z" + repeat(1000, ")");
  for (auto const& condition : {chain, nested, unreadable}) {
    auto const result = Read("create table t (a number check (" + condition + "));");
    ASSERT_EQ(Messages(result), "");
    EXPECT_TRUE(result.statements[0].object->AsString() ==
                "CREATE TABLE t( a NUMBER CHECK (" + condition + "));");
  }
  EXPECT_EQ(Messages(Read("create table t (a number check " + repeat(1002, "(") + "b = 2" +
                          repeat(1002, ")") + ");")),
            "1:1033 syntax nesting deeper than 1,000 levels\n");
}

TEST(ScriptReader, KeepsLinesOfAnyLength) {
  std::string script;
  for (int i = 0; i < 20000; ++i)
    script += "insert into t values ('" + std::string(50, 'x') + "');";
  script += "create sequence a;create sequence b b;";
  auto const result = Read(script);
  EXPECT_EQ(result.outside, 20000U);
  EXPECT_EQ(Statements(result), "1:1520001 CREATE SEQUENCE a;\n");
  EXPECT_NE(Messages(result).find("1:1520037 syntax"), std::string::npos);
}

TEST(Variables, AreReplacedAndPositionsStayThoseOfTheScript) {
  ReadOptions options;
  options.defines["OWNER"] = "SCOTT";
  auto const result = Read(
      "define tab = 'EMP_'\nDEF Suffix=1 -- one\ncreate sequence &owner..&&tab.&Suffix increment by"
      " x;\ncreate sequence &tab._s cache\n&suffix; create sequence s&suffix._&x; insert into t "
      "values (&x, 'R&D'); -- &y\nundefine tab\ncreate sequence &tab;\nset scan off\ncreate "
      "sequence "
      "&owner;\nset verify on define ^\ncreate sequence ^owner;\nset define on\ndefine all = "
      "'create sequence p; create sequence q r'\n&all;\ncreate sequence \"&&owner\";",
      options);
  EXPECT_EQ(Statements(result),
            "4:1 CREATE SEQUENCE EMP__s Cache 1;\n"
            "5:10 CREATE SEQUENCE s1_&x;\n"
            "7:1 CREATE SEQUENCE &tab;\n"
            "9:1 CREATE SEQUENCE &owner;\n"
            "11:1 CREATE SEQUENCE SCOTT;\n"
            "14:1 CREATE SEQUENCE p;\n"
            "15:1 CREATE SEQUENCE SCOTT;\n");
  EXPECT_EQ(Messages(result),
            "3:52 syntax expected a number, found 'x'\n"
            "5:36 note #2 variable X has no value and stays as it is written; give a "
            "value by --define X=VALUE\n"
            "5:40 note INSERT is outside the data model; such statements are left out\n"
            "7:17 note #3 variable TAB has no value and stays as it is written; give a "
            "value by --define TAB=VALUE\n"
            "14:1 syntax expected an option of the sequence, found 'r'\n");
}

TEST(Variables, OfOneScriptHoldForTheNext) {
  ReadOptions options;
  ReadResult result;
  ReadScript("a", "define s = x", options, result);
  ReadScript("b", "create sequence &s;", options, result);
  ASSERT_EQ(result.statements.size(), 1U);
  EXPECT_EQ(result.statements[0].source->Name(), "b");
  EXPECT_EQ(result.statements[0].source->Script(), 1U);
  EXPECT_EQ(result.statements[0].object->AsString(), "CREATE SEQUENCE x;");
}

// A host whose files are in memory.
ReadOptions WithFiles(std::map<std::string, std::string> files) {
  ReadOptions options;
  options.include =
      [files = std::move(files)](
          ReadOptions::Request const& request) -> std::optional<ReadOptions::Included> {
    auto const file = files.find(request.name);
    if (file == files.end()) return std::nullopt;
    return ReadOptions::Included{file->first, file->second};
  };
  return options;
}

TEST(Includes, AreReadInPlace) {
  std::string asked;
  ReadOptions options;
  options.include =
      [&](ReadOptions::Request const& request) -> std::optional<ReadOptions::Included> {
    asked += request.name + (request.beside ? " beside " : " from ") + request.from + "\n";
    if (request.name == "missing.sql") return std::nullopt;
    if (request.name == "far.sql") return ReadOptions::Included{"", "", "too far"};
    if (request.name == "dir/b.sql")
      return ReadOptions::Included{"/abs/b.sql", "\ncreate sequence &1;\n@@c.txt\nset define off"};
    return ReadOptions::Included{"/abs/c.txt", "create sequence c c;"};
  };
  auto const result = Read(
      "@missing\n@missing;\n@far\n@dir/b first 'second'\nset define on\nstart \"dir/b.sql\";"
      "\ncreate sequence &2;\n@",
      options);
  EXPECT_EQ(Statements(result),
            "/abs/b.sql:2:1 CREATE SEQUENCE first;\n"
            "/abs/b.sql:2:1 CREATE SEQUENCE &1;\n"
            "7:1 CREATE SEQUENCE &2;\n");
  EXPECT_EQ(Messages(result),
            "1:1 note missing.sql is left out: the file cannot be read\n"
            "3:1 note far.sql is left out: too far\n"
            "/abs/c.txt:1:19 syntax expected an option of the sequence, found 'c'\n"
            "/abs/b.sql:2:17 note #2 variable 1 has no value and stays as it is written; give a "
            "value by --define 1=VALUE\n"
            "/abs/c.txt:1:19 syntax expected an option of the sequence, found 'c'\n");
  EXPECT_TRUE(
      asked.starts_with("missing.sql from test.sql\nmissing.sql from test.sql\n"
                        "far.sql from test.sql\ndir/b.sql from test.sql\n"
                        "c.txt beside /abs/b.sql\n"))
      << asked;

  EXPECT_EQ(Messages(Read("@@x.sql")), "1:1 note x.sql is left out: included files are not read\n");
}

TEST(Includes, HaveArgumentsOfTheirOwn) {
  auto options = WithFiles({{"outer.sql", "@inner x\ncreate sequence o_&1._&2;"},
                            {"inner.sql", "define 1 = y\ncreate sequence i_&1._&2;"}});
  options.defines["1"] = "given";
  auto const result = Read("@outer a b\ncreate sequence s_&1;\n@inner &x\n", options);
  EXPECT_EQ(Statements(result),
            "inner.sql:2:1 CREATE SEQUENCE i_y_b;\n"
            "outer.sql:2:1 CREATE SEQUENCE o_a_b;\n"
            "2:1 CREATE SEQUENCE s_given;\n"
            "inner.sql:2:1 CREATE SEQUENCE i_y_&2;\n");
  EXPECT_EQ(Messages(result),
            "3:1 note variable X has no value and stays as it is written; give a value by --define "
            "X=VALUE\n"
            "inner.sql:2:23 note #4 variable 2 has no value and stays as it is written; give a "
            "value by --define 2=VALUE\n");
}

TEST(Includes, EndSomewhere) {
  std::map<std::string, std::string> files = {{"loop.sql", "@pool"}, {"pool.sql", "@loop"}};
  for (int i = 1; i <= 25; ++i) {
    auto const next = std::to_string(i + 1);
    files["deep" + std::to_string(i) + ".sql"] =
        "create sequence s" + std::to_string(i) + ";\n@deep" + next;
    files["wide" + std::to_string(i) + ".sql"] = "@wide" + next + "\n@wide" + next;
  }
  auto const options = WithFiles(std::move(files));
  EXPECT_EQ(Messages(Read("@loop", options)),
            "pool.sql:1:1 note loop.sql is left out: the file includes itself\n");
  auto const deep = Read("@deep1", options);
  EXPECT_EQ(deep.statements.size(), 20U);
  EXPECT_EQ(Messages(deep),
            "deep20.sql:2:1 note deep21.sql is left out: files include files more than 20 levels "
            "deep\n");
  auto const wide = Read("@wide1", options);
  EXPECT_LT(wide.sources.size(), 11000U);
  EXPECT_NE(Messages(wide).find("more than 10000 files are included"), std::string::npos);
}

TEST(Includes, AreCountedBehindAnExit) {
  auto const options = WithFiles({{"e.sql", "create sequence e;\nexit\ncreate sequence no1;"}});
  auto const result =
      Read("@e\ncreate sequence no2;\nbegin null; end;\n/\n@f\nexit success", options);
  EXPECT_EQ(Statements(result), "e.sql:1:1 CREATE SEQUENCE e;\n");
  EXPECT_EQ(Messages(result),
            "e.sql:2:1 note EXIT ends the script; left out behind it: 1 statement\n"
            "1:1 note EXIT of an included file ends the script; left out behind it: 2 statements "
            "and 1 included file\n");
}

TEST(Includes, OfPlacesThatNoFileNamesAreNotLookedFor) {
  bool asked = false;
  ReadOptions options;
  options.include = [&](ReadOptions::Request const&) -> std::optional<ReadOptions::Included> {
    asked = true;
    return std::nullopt;
  };
  auto const result = Read(
      "@?/rdbms/admin/x\n@$HOME/x\n@dir/${SUB}/x\n@%TEMP%\\x\n@http://scott:tiger@host/x.sql\n"
      "@&dir/x a",
      options);
  EXPECT_FALSE(asked);
  EXPECT_EQ(
      Messages(result),
      "1:1 note ?/rdbms/admin/x.sql is left out: the home folder of the database is not known "
      "here\n"
      "2:1 note $HOME/x.sql is left out: variables of the environment are not looked at\n"
      "3:1 note dir/${SUB}/x.sql is left out: variables of the environment are not looked at\n"
      "4:1 note %TEMP%\\x.sql is left out: variables of the environment are not looked at\n"
      "5:1 note http://host/x.sql is left out: nothing is fetched from the network\n"
      "6:1 note &dir/x.sql is left out: variable DIR has no value; give a value by --define "
      "DIR=VALUE\n");
  auto const& source = *result.sources[0];
  EXPECT_TRUE(source.IsHidden(source.Text().find("@http"), source.Text().find("@&dir")));
}

TEST(Variables, DoNotGrowWithoutEnd) {
  std::string script = "define v = 0123456789\n";
  for (int i = 0; i < 60; ++i) script += "define v = &v&v\n";
  auto const result = Read(script + "create sequence s_&v;");
  EXPECT_EQ(Statements(result), "62:1 CREATE SEQUENCE s_&v;\n");
  EXPECT_NE(Messages(result).find("62:19 note #1 variable V has no value"), std::string::npos);
}

TEST(ScriptReader, StopsWhenAsked) {
  std::atomic<bool> stop = false;
  ReadOptions options;
  options.stop = &stop;
  options.include = [&](ReadOptions::Request const&) {
    stop = true;
    return ReadOptions::Included{"i", "create sequence b;"};
  };
  EXPECT_EQ(Statements(Read("create sequence a;\n@i\ncreate sequence c;", options)),
            "1:1 CREATE SEQUENCE a;\n");
}

// The tokens of a text, for the functions that read one clause.
class Clause {
 public:
  explicit Clause(std::string text) : text_(std::move(text)) {
    Lexer lexer(text_);
    do tokens_.push_back(lexer.Next());
    while (tokens_.back().kind != TokenKind::End);
  }
  TokenStream Stream() { return {text_, tokens_, marks_}; }

 private:
  std::string text_;
  std::vector<Token> tokens_;
  ClauseMarks marks_;
};

TEST(Datatypes, AreOfTheirKindWhereTheTextDoesNotTell) {
  struct {
    char const* text;
    REPDatatype_e kind;
    char const* rendered;
  } const cases[] = {
      {"NUMBER", REPDatatype_e::Number, "NUMBER"},
      {"NUMBER(*)", REPDatatype_e::NumberSized, "NUMBER"},
      {"NUMBER(*, 2)", REPDatatype_e::NumberSized, "NUMBER(38,2)"},
      {"DEC(5, -2)", REPDatatype_e::NumberSized, "DEC(5,-2)"},
      {"CHAR", REPDatatype_e::Char, "CHAR"},
      {"CHAR(3 BYTE)", REPDatatype_e::CharSized, "CHAR(3 BYTE)"},
      {"CHAR VARYING(3)", REPDatatype_e::CharVarying, "CHAR VARYING(3)"},
      {"NATIONAL CHAR", REPDatatype_e::Char, "NATIONAL CHAR"},
      {"NATIONAL CHAR(3)", REPDatatype_e::CharVarying, "NATIONAL CHAR(3)"},
      {"NATIONAL CHARACTER VARYING(3)", REPDatatype_e::Character, "NATIONAL CHARACTER VARYING(3)"},
      {"NCHAR", REPDatatype_e::NChar, "NCHAR"},
      {"NCHAR VARYING(4)", REPDatatype_e::NCharSized, "NCHAR VARYING(4)"},
      {"TIMESTAMP(3) WITH LOCAL TIME ZONE", REPDatatype_e::TimestampLocalTimeZone,
       "TIMESTAMP(3) WITH LOCAL TIME ZONE"},
      {"TIMESTAMP WITH TIME ZONE", REPDatatype_e::TimestampTimeZone, "TIMESTAMP WITH TIME ZONE"},
      {"INTERVAL DAY(2) TO SECOND(6)", REPDatatype_e::IntervalDay, "INTERVAL DAY(2) TO SECOND(6)"},
      {"INTERVAL YEAR TO MONTH", REPDatatype_e::IntervalYear, "INTERVAL YEAR TO MONTH"},
      {"LONG RAW", REPDatatype_e::LongRaw, "LONG RAW"},
      {"xmltype", REPDatatype_e::XmlType, "XMLType"},
      {"\"SYS\".\"XMLTYPE\"", REPDatatype_e::SchemaXmlType, "SYS.XMLtype"},
      {"mdsys.sdo_geometry", REPDatatype_e::UserDefined, "mdsys.sdo_geometry"},
      {"date.t", REPDatatype_e::UserDefined, "date.t"},
      {"REF s.t", REPDatatype_e::UserDefined, "REF s.t"},
      {"table", REPDatatype_e::UserDefined, "table"},
      {"VECTOR(3, FLOAT32)", REPDatatype_e::UserDefined, "VECTOR(3)"},
  };
  for (auto const& one : cases) {
    SCOPED_TRACE(one.text);
    Clause clause(one.text);
    auto in = clause.Stream();
    auto const type = ParseDatatype(in);
    long model_id = 0;
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(type->GetDataType(), one.kind);
    EXPECT_EQ(type->AsString(model_id, false), one.rendered);
  }
}

TEST(Storage, ReadsExtents) {
  for (std::string const text :
       {"ALLOCATE EXTENT", "ALLOCATE EXTENT (SIZE 10M DATAFILE 'f;1.dbf' INSTANCE 2)"}) {
    Clause clause(text);
    auto in = clause.Stream();
    EXPECT_EQ(ParseAllocateExtent(in)->AsString(), text);
    EXPECT_TRUE(in.AtEnd());
  }
  for (std::string const text : {"DEALLOCATE UNUSED", "DEALLOCATE UNUSED KEEP 5K"}) {
    Clause clause(text);
    auto in = clause.Stream();
    EXPECT_EQ(ParseDeallocateUnused(in)->AsString(), text);
  }
}

// Real scripts hold nothing that is wrong, and cut off anywhere they give messages that lie within
// them.
TEST(Corpus, IsReadWholeAndInPieces) {
  namespace fs = std::filesystem;
  fs::path const folder = REPORA_CORPUS_DIR;
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no corpus beside the project";
  std::size_t statements = 0;
  for (auto const& entry : fs::recursive_directory_iterator(folder)) {
    auto const extension = entry.path().extension();
    if (extension != ".sql" && extension != ".tps") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream file(entry.path(), std::ios::binary);
    std::string const text{std::istreambuf_iterator<char>(file), {}};
    auto const whole = Read(text);
    EXPECT_EQ(Messages(whole).find(" syntax "), std::string::npos);
    statements += whole.statements.size();
    for (std::size_t part = 1; part < 8; ++part) {
      auto const cut = text.substr(0, text.size() * part / 8);
      auto const result = Read(cut);
      for (auto const& message : result.diagnostics) {
        EXPECT_FALSE(message.text.empty());
        EXPECT_LE(message.offset, cut.size());
      }
    }
  }
  EXPECT_GT(statements, 500U);
}

}  // namespace
