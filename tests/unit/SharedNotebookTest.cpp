// What a shared notebook on PostgreSQL adds to the data layer's own suites
// (which the test command runs on it as well): two programs at once, a lost
// connection, the installation on a database that is not empty, and the
// statement changes that keep SQLite's meaning. The first three need the
// throwaway server and are skipped without one.

#include "tests/support/DatabaseFixture.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "data/CStatementBuilder.h"
#include "data/Statements.h"
#include "companion/BudgetBook.h"
#include "desk/DeskCommand.h"
#include "desk/SharedNotebook.h"
#include "desk/WholeFile.h"
#include "platform/recordset/DatabaseChoice.h"
#include "platform/recordset/PgDialect.h"
#include "tools/install/PostgresInstallation.h"
#include "tools/install/StartupDatabase.h"

namespace {

class SharedNotebook : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        if (!device.Shared()) GTEST_SKIP() << "no shared notebook (CARTAVEL_TEST_DATABASE)";
    }
    // Another program's connection, straight to the server.
    PGconn* Other() {
        std::string error;
        PGconn* link = PgLink::Connect(std::getenv("CARTAVEL_TEST_DATABASE"), error);
        EXPECT_NE(link, nullptr) << error;
        return link;
    }
    static bool Exec(PGconn* link, const char* sql) {
        PGresult* result = PQexec(link, sql);
        bool done = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        PQclear(result);
        return done;
    }
};

TEST_F(SharedNotebook, ARowChangedByAnotherProgramIsNeverWrittenOver) {
    PlanItem(1, "배");
    PlanItem(2, "사과");
    // The other program prices row 2 while this one holds its rows read:
    // the write-back finds the row changed and fails, and row 2 keeps the
    // other program's quantity; row 1, unchanged meanwhile, takes the write.
    IRecordset* recordset = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_Recordset, nullptr, CLSCTX_INPROC_SERVER, IID_IRecordset,
                               reinterpret_cast<void**>(&recordset)), S_OK);
    VARIANT sql = MakeTextVariant(u"select ShpQty from ShoppingList_tbl order by SeqNo");
    VARIANT path = MakeTextVariant(u"\\Program Files\\Cartavel\\Orvanemart.cdb");
    ASSERT_EQ(recordset->Open(sql, path, 2, 2, 1), S_OK);
    PGconn* other = Other();
    ASSERT_TRUE(Exec(other, "update ShoppingList_tbl set ShpQty = 7 where SeqNo = 2"));
    IFields* fields = nullptr;
    IField* field = nullptr;
    VARIANT nine = MakeTextVariant(u"9");
    VARIANT index = MakeTextVariant(u"ShpQty");
    ASSERT_EQ(recordset->get_Fields(&fields), S_OK);
    ASSERT_EQ(fields->get_Item(index, &field), S_OK);
    EXPECT_EQ(field->put_Value(nine), S_OK);
    EXPECT_EQ(recordset->MoveNext(), S_OK);  // row 1, unchanged since read
    EXPECT_EQ(field->put_Value(nine), S_OK);
    EXPECT_LT(recordset->MoveNext(), 0);     // row 2, priced by the other meanwhile
    field->Release();
    fields->Release();
    recordset->Release();
    VariantClear(&sql), VariantClear(&path), VariantClear(&nine), VariantClear(&index);
    EXPECT_EQ(Rows("select SeqNo, ShpQty from ShoppingList_tbl order by SeqNo"), "1|9\n2|7\n");
    PQfinish(other);
}

TEST_F(SharedNotebook, AConnectionLostInATransactionKeepsNothingAndTheNextOneWorks) {
    PlanItem(1, "배");
    auto loader = Loader();
    ASSERT_TRUE(loader->BeginTrans());
    ASSERT_TRUE(loader->ExecuteUpdate(u"UPDATE ShoppingList_tbl SET MgrNo=1,PayYN='Y' WHERE SeqNo=1"));
    PGconn* other = Other();
    // The server ends the program's connection, as a restart or a cut cable would.
    ASSERT_TRUE(Exec(other, "select pg_terminate_backend(pid) from pg_locks where locktype = 'advisory'"));
    EXPECT_FALSE(loader->ExecuteUpdate(u"UPDATE ShoppingList_tbl SET MgrNo=1,PayYN='Y' WHERE SeqNo=1"));
    EXPECT_FALSE(loader->CommitTrans());
    EXPECT_EQ(Rows("select MgrNo, PayYN from ShoppingList_tbl"), "NULL|\n");
    // The next loader connects afresh.
    auto again = Loader();
    EXPECT_EQ(again->CountRows(u"select * from ShoppingList_tbl"), 1);
    EXPECT_FALSE(again->LastFailed());
    PQfinish(other);
}

// Inside a transaction a list comes a batch at a time: every row of a list
// longer than a batch is read and written back, a first row taken alone
// leaves nothing that hinders the next read, and the loader's next
// transaction reads as well.
TEST_F(SharedNotebook, ALongListInATransactionIsReadAndWrittenWhole) {
    PGconn* other = Other();
    ASSERT_TRUE(Exec(other, "insert into ShoppingList_tbl (SeqNo, ProdName, ShpQty, MgrNo, PayYN) "
                            "select g, 'p' || g, 1, g / 10, 'Y' from generate_series(1, 3000) g"));
    PQfinish(other);
    auto loader = Loader();
    for (int trip = 0; trip < 2; ++trip) {
        ASSERT_TRUE(loader->BeginTrans());
        EXPECT_EQ(loader->FetchFirstRow(Sql::kLastMgrNo), CString(u"300") + CDataLoader::kFieldEnd);
        EXPECT_EQ(loader->CountRows(u"select SeqNo from ShoppingList_tbl order by SeqNo"), 3000);
        EXPECT_TRUE(loader->ExecuteUpdate(trip ? u"UPDATE ShoppingList_tbl SET ShpQty=3 WHERE SeqNo>=1"
                                               : u"UPDATE ShoppingList_tbl SET ShpQty=2 WHERE SeqNo>=1"));
        EXPECT_EQ(loader->FetchFirstRow(u"select SeqNo from ShoppingList_tbl order by SeqNo DESC"),
                  CString(u"3000") + CDataLoader::kFieldEnd);
        EXPECT_FALSE(loader->LastFailed());
        ASSERT_TRUE(loader->CommitTrans());
        EXPECT_EQ(Rows("select count(*), min(ShpQty), max(ShpQty) from ShoppingList_tbl"),
                  trip ? "3000|3|3\n" : "3000|2|2\n");
    }
}

TEST_F(SharedNotebook, InstallationLeavesAnInstalledOrForeignDatabaseAsItIs) {
    const char* url = std::getenv("CARTAVEL_TEST_DATABASE");
    Sql("insert into Unit_tbl values ('개')");
    EXPECT_EQ(PostgresInstallation::Install(url).outcome, FirstInstallation::Outcome::AlreadyInstalled);
    Sql("drop table Unit_tbl; create table Unit_tbl (UnitName integer)");
    FirstInstallation::Result refused = PostgresInstallation::Install(url);
    EXPECT_EQ(refused.outcome, FirstInstallation::Outcome::Failed);
    EXPECT_NE(refused.message.find("unit_tbl"), std::string::npos) << refused.message;
    EXPECT_EQ(PostgresInstallation::Install("postgresql:///none?host=/nonexistent&password=secret").message.find("secret"),
              std::string::npos);
}

// The notebook's JSON goes from the server to a file and back without a byte
// changed, whatever the texts hold and whatever order the server keeps its
// rows in; a shared notebook's backup is that JSON, and its restore brings
// the notebook back to it, keeping what it replaced.
TEST_F(SharedNotebook, JsonTravelsBetweenServerAndFileByteForByteAndRestoresTheServer) {
    const std::string url = std::getenv("CARTAVEL_TEST_DATABASE");
    Sql("insert into Category_tbl values ('채소'); insert into Category_tbl values ('과일'); "
        "insert into Category_tbl values ('A \"q\" \\ '); insert into Unit_tbl values ('')");
    Sql("insert into ShpStore_tbl values ('갑마트'); insert into ProdName_tbl values ('과일', 'it''s ' || chr(65279) || '사과')");
    PlanItem(3, "배");
    PlanItem(1, "사과\t😀");
    PlanItem(2, "귤");
    // A renamed row moves on the server's disk, never in the file's order.
    Sql("update ShoppingList_tbl set ProdName = '천혜향', Price = 2147483647, MgrNo = 7, PayYN = 'Y' where SeqNo = 1");
    Sql("update Category_tbl set CategoryName = '잎채소' where CategoryName = '채소'");
    auto run = [](std::vector<std::string> words, std::string* output = nullptr) {
        std::ostringstream out, err;
        int status = DeskCommand::Run(words, out, err);
        if (output) *output = out.str();
        EXPECT_EQ(err.str().find("password"), std::string::npos);
        return status == 0 ? std::string() : err.str() + "(status " + std::to_string(status) + ")";
    };
    std::string fromServer, fromFile, again;
    ASSERT_EQ(run({"export", "notebook", "--database", url}, &fromServer), "");
    EXPECT_NE(fromServer.find("\"잎채소\"}"), std::string::npos) << fromServer;
    EXPECT_LT(fromServer.find("{\"SeqNo\":1,"), fromServer.find("{\"SeqNo\":2,")) << fromServer;

    std::filesystem::path json = device.Root() / "from-server.json", file = device.Root() / "file";
    std::filesystem::create_directories(device.Root());
    WholeFile::Write(json, fromServer);
    ASSERT_EQ(run({"import", "notebook", json.string(), "--device-root", file.string()}), "");
    ASSERT_EQ(run({"export", "notebook", "--device-root", file.string()}, &fromFile), "");
    EXPECT_EQ(fromFile, fromServer);

    // Into a second notebook on the server, in a schema of its own.
    PGconn* other = Other();
    ASSERT_TRUE(Exec(other, "DROP SCHEMA IF EXISTS second CASCADE; CREATE SCHEMA second"));
    const std::string second = url + "&options=-csearch_path%3Dsecond";
    ASSERT_EQ(PostgresInstallation::Install(second).outcome, FirstInstallation::Outcome::Created);
    WholeFile::Write(json, fromFile);
    ASSERT_EQ(run({"import", "notebook", json.string(), "--database", second}), "");
    ASSERT_EQ(run({"export", "notebook", "--database", second}, &again), "");
    EXPECT_EQ(again, fromServer);
    EXPECT_NE(run({"import", "notebook", json.string(), "--database", second}).find("비어 있지 않아"), std::string::npos);

    // Backups: the checked JSON, one file while nothing changes.
    std::filesystem::path root = device.Root() / "desk";
    ASSERT_EQ(run({"backup", "--database", url, "--device-root", root.string()}), "");
    ASSERT_EQ(run({"backup", "--database", url, "--device-root", root.string()}), "");
    std::vector<std::filesystem::path> backups;
    for (const auto& item : std::filesystem::directory_iterator(root / "backups")) backups.push_back(item.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(WholeFile::Read(backups[0]), fromServer);
    std::string listed;
    ASSERT_EQ(run({"backups", "--device-root", root.string()}, &listed), "");
    EXPECT_NE(listed.find("\t1\t3\t"), std::string::npos) << listed;  // one trip, three items

    Sql("delete from ShoppingList_tbl where SeqNo = 3; insert into Unit_tbl values ('kg')");
    std::string changed;
    ASSERT_EQ(run({"export", "notebook", "--database", url}, &changed), "");
    ASSERT_EQ(run({"restore", backups[0].string(), "--database", url, "--device-root", root.string()}), "");
    ASSERT_EQ(run({"export", "notebook", "--database", url}, &again), "");
    EXPECT_EQ(again, fromServer);
    bool keptBefore = false;
    for (const auto& item : std::filesystem::directory_iterator(root / "backups")) {
        if (item.path().filename().string().find("-before-restore.json") != std::string::npos) {
            keptBefore = WholeFile::Read(item.path()) == changed;
        }
    }
    EXPECT_TRUE(keptBefore);
    // A file that is no notebook changes nothing.
    WholeFile::Write(json, "{\"format\": \"cartavel-notebook\", \"version\": 1, \"tables\": {\"Unit_tbl\": [{\"UnitName\": 5}]}}");
    EXPECT_NE(run({"restore", json.string(), "--database", url, "--device-root", root.string()}), "");
    ASSERT_EQ(run({"export", "notebook", "--database", url}, &again), "");
    EXPECT_EQ(again, fromServer);
    PQfinish(other);
}

// The budgets' table is made when a budget is first set, on the server as on
// the file, and a notebook without it reads as one without budgets.
TEST_F(SharedNotebook, TheBudgetsTableIsMadeAtTheFirstBudget) {
    std::map<CString, long long> budgets;
    ASSERT_TRUE(BudgetBook::Read(budgets));
    EXPECT_TRUE(budgets.empty());
    CString problem;
    EXPECT_FALSE(BudgetBook::Set(u"과일", u"-1", problem));
    EXPECT_EQ(Rows("select count(*) from information_schema.tables where table_name = 'budget_tbl'"), "0\n");
    ASSERT_TRUE(BudgetBook::Set(u"", u"5000", problem)) << problem.ToUtf8();
    ASSERT_TRUE(BudgetBook::Set(u"과일", u"300", problem)) << problem.ToUtf8();
    ASSERT_TRUE(BudgetBook::Read(budgets));
    EXPECT_EQ(budgets, (std::map<CString, long long>{{u"", 5000}, {u"과일", 300}}));
}

// 파일 ▸ 공유 노트에 연결…: a notebook that cannot be used leaves the one in
// use chosen, and its message holds no password; an empty connection goes
// back to the file, and an empty database is installed as a first run would.
TEST_F(SharedNotebook, SwitchingNotebooksKeepsTheOneInUseUntilTheOtherWorks) {
    const std::string url = std::getenv("CARTAVEL_TEST_DATABASE");
    PGconn* other = Other();
    ASSERT_TRUE(Exec(other, "DROP SCHEMA IF EXISTS foreign_one CASCADE; CREATE SCHEMA foreign_one; "
                            "CREATE TABLE foreign_one.Unit_tbl (UnitName integer)"));
    for (const std::string& refused : {std::string("postgresql:///none?host=/nonexistent&password=secret"),
                                       url + "&options=-csearch_path%3Dforeign_one&password=secret"}) {
        std::string problem = StartupDatabase::Switch(refused);
        EXPECT_NE(problem, "") << refused;
        EXPECT_EQ(problem.find("secret"), std::string::npos) << problem;
        EXPECT_EQ(DatabaseChoice::Connection(), url);
    }
    EXPECT_EQ(Rows("select count(*) from foreign_one.Unit_tbl"), "0\n");
    ASSERT_EQ(StartupDatabase::Switch(""), "");
    EXPECT_FALSE(DatabaseChoice::IsPostgres());
    ASSERT_TRUE(Exec(other, "DROP SCHEMA IF EXISTS fresh CASCADE; CREATE SCHEMA fresh"));
    ASSERT_EQ(StartupDatabase::Switch(url + "&options=-csearch_path%3Dfresh"), "");
    PlanItem(1, "배");  // the fixture's own link still reads the first notebook
    EXPECT_EQ(Loader()->CountRows(u"select * from ShoppingList_tbl"), 0);
    ASSERT_EQ(StartupDatabase::Switch(url), "");
    EXPECT_EQ(Loader()->CountRows(u"select * from ShoppingList_tbl"), 1);
    PQfinish(other);
}

TEST(SharedNotebookShown, AConnectionIsShownWithoutItsPassword) {
    struct Case {
        const char* connection;
        const char* shown;
    } cases[] = {
        {"postgresql://kim:s3cret@nas.local:5432/cartavel", "postgresql://kim@nas.local:5432/cartavel"},
        {"postgresql://kim:p%40ss@nas/db?sslmode=require&password=again", "postgresql://kim@nas/db?sslmode=require"},
        {"postgres://nas/db?password=x", "postgres://nas/db"},
        {"postgresql:///db?host=/run/pg&password=x&user=kim", "postgresql:///db?host=/run/pg&user=kim"},
        {"postgresql://kim@nas/db", "postgresql://kim@nas/db"},
        {"host=nas dbname=db password='a b\\' c' user=kim", "host=nas dbname=db user=kim"},
        {"password = x host=nas", "host=nas"},
        {"service=home", "service=home"},
    };
    for (const Case& c : cases) EXPECT_EQ(::SharedNotebook::Shown(c.connection), c.shown) << c.connection;
}

TEST(PgDialect, StatementsKeepTheirSqliteMeaning) {
    PgDialect::ColumnsOf columns = [](const std::string& table, PgDialect::TableColumns& out) {
        out = {{"seqno", "name", "mgrno"}, {true, false, true}, "seqno"};
        return table == "t";
    };
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"select MgrNo from T order by MgrNo DESC", "select MgrNo from T order by MgrNo DESC NULLS LAST, seqno"},
        {"select a from T order by ShpDate, MgrNo",
         "select a from T order by ShpDate NULLS FIRST, MgrNo NULLS FIRST, seqno"},
        {"select a from T where b='order by x' order by a asc limit 1",
         "select a from T where b='order by x' order by a asc NULLS FIRST, seqno limit 1"},
        {"select a from T order by a desc nulls first", "select a from T order by a desc nulls first, seqno"},
        {"select count(*) from T order by 1", "select count(*) from T order by 1 NULLS FIRST"},
        {"insert into T (SeqNo,Name,MgrNo) values (1,'','')", "insert into T (SeqNo,Name,MgrNo) values (1,'',NULL)"},
        {"insert into T values ('', 'it''s', '')", "insert into T values (NULL, 'it''s', NULL)"},
        {"insert into T values (1,'x',''), (2,'',' ')", "insert into T values (1,'x',NULL), (2,'',' ')"},
        {"delete from T where Name=''", "delete from T where Name=''"},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_TRUE(PgDialect::Translate(c.in, columns, out)) << c.in;
        EXPECT_EQ(out, c.out);
    }
    std::string ignored;
    EXPECT_FALSE(PgDialect::Translate("insert into other values ('')", columns, ignored));
    EXPECT_EQ(PgDialect::PlainTable("select a, b from ShoppingList_tbl WHERE SeqNo=3"), "shoppinglist_tbl");
    for (const char* readOnly : {"select count(*) from T", "select distinct a from T", "select a from T, U",
                                 "select a from T join U on 1=1", "select a from T group by a", "insert into T values (1)"}) {
        EXPECT_EQ(PgDialect::PlainTable(readOnly), "") << readOnly;
    }
    EXPECT_EQ(PgDialect::Split("insert into T values (';'); ; delete from T "),
              (std::vector<std::string>{"insert into T values (';')", " delete from T "}));
}

} // namespace
