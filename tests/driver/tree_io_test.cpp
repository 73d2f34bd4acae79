/*
 * Exercises Tree_IO, the byte stream in which tree files are written and read, through unlinked
 * temporary files. Written starts a writer on a fresh descriptor, runs a body of write calls,
 * terminates the stream and returns the file's bytes. Reader puts given bytes in a file and starts
 * a reader on it. The tests pin the encoding of items and compressed data blocks, format errors,
 * buffering, the flag-5 trace, and round trips of tables, which are read back in the order they
 * were written.
 */
#include "driver/debug.h"
#include "driver/fname.h"
#include "driver/lib.h"
#include "driver/output.h"
#include "driver/tree_io.h"
#include "names/namet.h"
#include "names/stringt.h"
#include "names/uintp.h"
#include "names/urealp.h"
#include "support/capture.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/table.h"
#include "unit_table_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Test_Support::Capture;
using Test_Support::Capture_Stdout;

// mkstemp creates and opens a unique file; unlinking the name at once leaves a file that is still
// read and written through Fd and disappears when Fd is closed.
int Temp_File() {
  char Name[] = "/tmp/vedo_tree_XXXXXX";
  int Fd = mkstemp(Name);
  unlink(Name);
  return Fd;
}

Bytes File_Bytes(int Fd) {
  Bytes Result;
  lseek(Fd, 0, SEEK_SET);
  uint8_t Buffer[4096];
  ssize_t N;
  while ((N = read(Fd, Buffer, sizeof Buffer)) > 0)
    Result.insert(Result.end(), Buffer, Buffer + N);
  return Result;
}

// The bytes of a stream written by Body.
Bytes Written(const std::function<void()> &Body) {
  int Fd = Temp_File();
  Tree_IO::Tree_Write_Initialize(Fd);
  Body();
  // Terminate flushes the bytes still buffered; before it a short stream is not in the file at
  // all, as the size of zero in FullBufferIsWrittenAtOnce shows.
  Tree_IO::Tree_Write_Terminate();
  // The writer's trace lands on standard error in TraceUnderDebugFlag5, so output is set back to
  // standard output for whatever prints next.
  Output::Set_Standard_Output();
  Bytes Result = File_Bytes(Fd);
  close(Fd);
  return Result;
}

// A stream holding Content, being read for the life of the object.
struct Reader {
  // The offset is rewound after writing because reading continues from the descriptor's current
  // position; an empty Content writes nothing and gives an empty stream.
  explicit Reader(const Bytes &Content) : Fd(Temp_File()) {
    if (!Content.empty()) {
      EXPECT_EQ(write(Fd, Content.data(), Content.size()), ssize_t(Content.size()));
    }
    lseek(Fd, 0, SEEK_SET);
    Tree_IO::Tree_Read_Initialize(Fd);
  }
  ~Reader() { close(Fd); }
  int Fd;
};

// Four bytes, lowest first, of the two's complement value, as an integer is laid out in the
// stream: -2 becomes FE FF FF FF.
Bytes Le(int32_t N) {
  uint32_t U = static_cast<uint32_t>(N);
  return {uint8_t(U), uint8_t(U >> 8), uint8_t(U >> 16), uint8_t(U >> 24)};
}

Bytes Cat(Bytes A, const Bytes &B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

Bytes Repeat(uint8_t V, int N) { return Bytes(static_cast<size_t>(N), V); }

Bytes Counting(int From, int To) {
  Bytes B;
  for (int V = From; V <= To; V++)
    B.push_back(static_cast<uint8_t>(V));
  return B;
}

// Sets the debug flag for the life of the guard and clears it on destruction, also when an ASSERT
// returns from the test early.
struct Flag_Guard {
  explicit Flag_Guard(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Flag_Guard() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

} // namespace

TEST(Tree_IO, ItemsAreLittleEndianBytes) {
  Bytes Stream = Written([] {
    Tree_IO::Tree_Write_Int(0x01020304);
    Tree_IO::Tree_Write_Int(-2);
    Tree_IO::Tree_Write_Boolean(true);
    Tree_IO::Tree_Write_Boolean(false);
    Tree_IO::Tree_Write_Character('A');
  });
  // Int is four little-endian bytes, Boolean one byte 1 or 0, Character its one byte, with nothing
  // between items: 0x01020304 gives 4 3 2 1 and 'A' gives 65.
  EXPECT_EQ(Stream, (Bytes{4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 65}));

  Reader R(Stream);
  EXPECT_EQ(Tree_IO::Tree_Read_Int(), 0x01020304);
  EXPECT_EQ(Tree_IO::Tree_Read_Int(), -2);
  EXPECT_TRUE(Tree_IO::Tree_Read_Boolean());
  EXPECT_FALSE(Tree_IO::Tree_Read_Boolean());
  EXPECT_EQ(Tree_IO::Tree_Read_Character(), 'A');
  EXPECT_NO_THROW(Tree_IO::Tree_Read_Terminate());
}

TEST(Tree_IO, DataBlocksAreCompressedAndReadBack) {
  // A block is its length as four little-endian bytes, then chunks whose control byte keeps a kind
  // in its top two bits and a count up to 63 below. n is n literal bytes that follow, 64+n is n
  // zeroes, 128+n is n spaces, and 192+n followed by a byte is n copies of it. So 67 is three
  // zeroes and 195, 7 three sevens. 64 equal bytes give 255, 65 and then a literal 1, 65, and two
  // equal bytes are too few for a run.
  struct Case {
    const char *What;
    Bytes Data, Chunks;
  } Cases[] = {
      {"empty block", {}, {}},
      {"four zeroes", {0, 0, 0, 0}, {67, 1, 0}},
      {"64 equal bytes", Repeat(65, 64), {255, 65, 1, 65}},
      {"63 distinct bytes", Counting(1, 63), Cat({63}, Counting(1, 63))},
      {"64 distinct bytes", Counting(1, 64), Cat(Cat({63}, Counting(1, 63)), {1, 64})},
      {"run between literals", {1, 2, 0, 0, 0, 3}, {2, 1, 2, 67, 1, 3}},
      {"spaces", {' ', ' ', ' ', ' ', ' ', 'x'}, {133, 1, 'x'}},
      {"long run in pieces of 63", Repeat(0, 130), {127, 127, 67, 1, 0}},
      {"three equal bytes end the block", {9, 7, 7, 7}, {1, 9, 195, 7}},
      {"two equal bytes stay literal", {5, 5}, {2, 5, 5}},
  };
  for (const Case &C : Cases) {
    Bytes Stream = Written(
        [&] { Tree_IO::Tree_Write_Data(C.Data.data(), static_cast<int32_t>(C.Data.size())); });
    EXPECT_EQ(Stream, Cat(Le(static_cast<int32_t>(C.Data.size())), C.Chunks)) << C.What;

    Reader R(Stream);
    // One byte more than the block, preset to 0xEE, so a reader that stores past the requested
    // length is caught by the last byte.
    Bytes Back(C.Data.size() + 1, 0xEE);
    Tree_IO::Tree_Read_Data(Back.data(), static_cast<int32_t>(C.Data.size()));
    EXPECT_EQ(Back.back(), 0xEE) << C.What;
    Back.pop_back();
    EXPECT_EQ(Back, C.Data) << C.What;
    EXPECT_NO_THROW(Tree_IO::Tree_Read_Terminate()) << C.What;
  }
}

// Each malformed stream must raise Tree_Format_Error; a length mismatch also prints a message on
// standard output naming both lengths.
TEST(Tree_IO, MalformedStreamsRaiseTheFormatError) {
  // A block of another length than the reader expects.
  {
    Bytes Data = {1, 2, 3, 4};
    Reader R(Written([&] { Tree_IO::Tree_Write_Data(Data.data(), 4); }));
    uint8_t Back[5];
    std::string Out = Capture_Stdout(
        [&] { EXPECT_THROW(Tree_IO::Tree_Read_Data(Back, 5), Tree_IO::Tree_Format_Error); });
    EXPECT_EQ(Out, "==> transmitting, expected 5 bytes, found length = 4\n");
  }

  // A null Read means the stream is read as a two-byte data block. With length 2, chunk 67 would
  // give three zeroes and literal chunk 3 three bytes, both more than the block. Literal 4
  // promises four bytes but one follows.
  struct Case {
    const char *What;
    Bytes Stream;
    std::function<void()> Read;
  } Cases[] = {
      {"chunk beyond the block", Cat(Le(2), {67}), nullptr},
      {"literal chunk beyond the block", Cat(Le(2), {3, 1, 2, 3}), nullptr},
      {"block cut short", Cat(Le(2), {4, 1}), nullptr},
      {"chunks missing", Le(2), nullptr},
      {"integer cut short", {1, 2, 3}, [] { Tree_IO::Tree_Read_Int(); }},
      {"empty stream", {}, [] { Tree_IO::Tree_Read_Character(); }},
      {"Boolean neither 0 nor 1", {2}, [] { Tree_IO::Tree_Read_Boolean(); }},
      {"byte left at the end",
       {1, 0, 0, 0, 9},
       [] {
         Tree_IO::Tree_Read_Int();
         Tree_IO::Tree_Read_Terminate();
       }},
  };
  for (const Case &C : Cases) {
    Reader R(C.Stream);
    uint8_t Back[3] = {0xEE, 0xEE, 0xEE};
    if (C.Read) {
      EXPECT_THROW(C.Read(), Tree_IO::Tree_Format_Error) << C.What;
    } else {
      EXPECT_THROW(Tree_IO::Tree_Read_Data(Back, 2), Tree_IO::Tree_Format_Error) << C.What;
    }
    EXPECT_EQ(Back[2], 0xEE) << C.What; // nothing stored beyond the block
  }
}

// A buffer of Buffer_Length bytes, 8192 by these sizes, reaches the file as soon as its last byte
// is written; Terminate writes only what is left over.
TEST(Tree_IO, FullBufferIsWrittenAtOnce) {
  int Fd = Temp_File();
  auto Size = [Fd] {
    struct stat St;
    fstat(Fd, &St);
    return St.st_size;
  };
  Tree_IO::Tree_Write_Initialize(Fd);
  for (int I = 0; I < Tree_IO::Buffer_Length - 1; I++)
    Tree_IO::Tree_Write_Character('a');
  EXPECT_EQ(Size(), 0);
  Tree_IO::Tree_Write_Character('b');
  EXPECT_EQ(Size(), 8192);
  Tree_IO::Tree_Write_Terminate();
  EXPECT_EQ(Size(), 8192);
  // Writing after Terminate still buffers: the Boolean appears only with the second Terminate,
  // giving 8193 bytes.
  Tree_IO::Tree_Write_Boolean(true);
  EXPECT_EQ(Size(), 8192);
  Tree_IO::Tree_Write_Terminate();
  EXPECT_EQ(Size(), 8193);
  Output::Set_Standard_Output();

  // Read back across the buffer boundary.
  lseek(Fd, 0, SEEK_SET);
  Tree_IO::Tree_Read_Initialize(Fd);
  for (int I = 0; I < Tree_IO::Buffer_Length - 1; I++)
    ASSERT_EQ(Tree_IO::Tree_Read_Character(), 'a');
  EXPECT_EQ(Tree_IO::Tree_Read_Character(), 'b');
  EXPECT_TRUE(Tree_IO::Tree_Read_Boolean());
  EXPECT_NO_THROW(Tree_IO::Tree_Read_Terminate());
  close(Fd);
}

// With flag 5 set, each item and each chunk of a data block is traced. The 14 bytes split into
// literal 1 2, three zeroes, literal 3, three spaces, four 65s and literal 7.
TEST(Tree_IO, TraceUnderDebugFlag5) {
  Flag_Guard Five('5');
  Bytes Data = {1, 2, 0, 0, 0, 3, ' ', ' ', ' ', 65, 65, 65, 65, 7};
  Bytes Stream;
  Test_Support::Captured Writing = Capture([&] {
    Stream = Written([&] {
      Tree_IO::Tree_Write_Int(-7);
      Tree_IO::Tree_Write_Boolean(false);
      Tree_IO::Tree_Write_Character('z');
      Tree_IO::Tree_Write_Data(Data.data(), static_cast<int32_t>(Data.size()));
    });
  });
  EXPECT_EQ(Writing.Out, "");
  // Writing traces go to standard error and count a chunk's position from 1 at the block's first
  // byte, so the three zeroes start at 3.
  EXPECT_EQ(Writing.Err, "==> transmitting Int = -7\n"
                         "==> transmitting Boolean = False\n"
                         "==> transmitting Character = z\n"
                         "==> transmitting 14 data bytes\n"
                         "==>    uncompressed:  2, starting at 1\n"
                         "==>    zeroes:        3, starting at 3\n"
                         "==>    uncompressed:  1, starting at 6\n"
                         "==>    spaces:        3, starting at 7\n"
                         "==>    other char:    4 (65), starting at 10\n"
                         "==>    uncompressed:  1, starting at 14\n");

  // Reading traces on the current output; a literal chunk shows the
  // position before its first byte.
  Reader R(Stream);
  Bytes Back(Data.size());
  std::string Reading = Capture_Stdout([&] {
    Tree_IO::Tree_Read_Int();
    Tree_IO::Tree_Read_Boolean();
    Tree_IO::Tree_Read_Character();
    Tree_IO::Tree_Read_Data(Back.data(), static_cast<int32_t>(Back.size()));
  });
  EXPECT_EQ(Back, Data);
  EXPECT_EQ(Reading, "==> transmitting Int = -7\n"
                     "==> transmitting Boolean = False\n"
                     "==> transmitting Character = z\n"
                     "==> transmitting 14 data bytes\n"
                     "==>    uncompressed:  2, starting at 0\n"
                     "==>    zeroes:        3, starting at 3\n"
                     "==>    uncompressed:  1, starting at 5\n"
                     "==>    spaces:        3, starting at 7\n"
                     "==>    other char:    4 (65), starting at 10\n"
                     "==>    uncompressed:  1, starting at 13\n");
}

// Reading a table replaces both the Last and the entries of the table read into; the bad case
// shows that a Last below the low bound minus one is rejected.
TEST(Tree_IO, TablesRoundTrip) {
  struct Pair {
    int32_t A;
    char B;
  };
  using Small_Table = Growable_Table<Pair, int32_t, -5, 4, 100>;
  // Tables live for the whole run: they never give their storage back.
  static Small_Table Out("Out"), In("In"), Empty_Out("Empty_Out"), Empty_In("Empty_In");
  Out.Init();
  for (int32_t I = -5; I <= 4; I++) {
    Out.Increment_Last();
    Out[I] = Pair{I * 1000, static_cast<char>('a' + I + 5)};
  }
  Empty_Out.Init();
  In.Init();
  In.Set_Last(-4);
  In[-5] = Pair{77, 'z'};
  Empty_In.Init();
  // Empty_Out has no entries, so reading it gives Empty_In a Last of -6, one below the low bound
  // -5, replacing the 0 set here.
  Empty_In.Set_Last(0);

  Bytes Stream = Written([&] {
    Out.Tree_Write();
    Empty_Out.Tree_Write();
  });
  Reader R(Stream);
  In.Tree_Read();
  Empty_In.Tree_Read();
  Tree_IO::Tree_Read_Terminate();
  ASSERT_EQ(In.Last(), 4);
  for (int32_t I = -5; I <= 4; I++) {
    EXPECT_EQ(In[I].A, I * 1000);
    EXPECT_EQ(In[I].B, 'a' + I + 5);
  }
  EXPECT_EQ(Empty_In.Last(), -6);

  // A Last below the low bound minus one is no table.
  Reader Bad(Le(-7));
  EXPECT_THROW(In.Tree_Read(), Tree_IO::Tree_Format_Error);
}

namespace {

class Tree_Sections : public Unit_Table_Test {};

} // namespace

// Builds an entry in each front-end table and writes all ten tables. Each table is then set to
// another state, and the stream is read back in the order written. The checks then show the
// written state restored.
TEST_F(Tree_Sections, TablesOfTheFrontEndReadBackAsWritten) {
  Write_File("main.adb", "procedure Main is\n   X : Integer;\nbegin\n   null;\nend;\n");
  Write_File("p.ads", "package P is\nend P;\n");
  Start({"main.adb"});
  Stringt::Initialize();
  Atree::Elaborate_Body();
  Atree::Initialize();
  Nlists::Elaborate_Body();
  Nlists::Initialize();
  Elists::Elaborate_Body();
  Elists::Initialize();
  Lib::Initialize();
  Source_File_Index Main_Source = Lib::Source_Index(Main_Unit);
  Scan_Lines(Main_Source);
  // p.ads is loaded as the second source, so its index is Main_Source + 1, as checked after the
  // read.
  Unit_Number P = Add_Unit("p%s", "p.ads");
  Lib::Set_Unit_Name(Main_Unit, Name("main%b"));

  Name_Id Made = Name("hello_world");
  Stringt::Start_String();
  Stringt::Store_String_Chars("abc");
  Stringt::Store_String_Char(0x4E2D);
  String_Id S = Stringt::End_String();
  Node_Id N = Atree::New_Node(N_IDENTIFIER, Location_Of(Main_Source, 2, 4));
  List_Id L = Nlists::New_List_Of_1(N);
  Elist_Id E = Elists::New_Elmt_List();
  Elists::Append_Elmt(N, E);
  // The copy's locations are those of the template plus Shift, and it becomes the third source
  // file.
  int32_t Shift = Sinput::Create_Instantiation_Source(Main_Source, 7);
  Lib::Set_Cunit(P, N);
  int32_t Node_Count = Atree::Node_Count();
  Uintp::Initialize();
  Urealp::Initialize();
  // 3 000 000 000 000 exceeds INT32_MAX, so a value too large for To_Int must also survive the
  // write and read.
  Uint Big = Uintp::Multiply(Uintp::From_Int(1'000'000), Uintp::From_Int(3'000'000));
  Uint Power = Uintp::Power(Uintp::From_Int(2), Uintp::From_Int(40));
  int32_t Powers_Set = Uintp::Uint_Power_2_Set;
  Ureal Real = Urealp::From_Components(Big, Uintp::From_Int(7), 10, true);
  Ureal Tenth = Urealp::Ureal_Tenth();
  Name_Id Mapped = Name("x%s");
  Fname::Initialize();
  Fname::Set_File_Name(Mapped, Name("weird.txt"));
  int32_t Names_Last = Namet::Name_Entries.Last();

  Bytes Stream = Written([] {
    Atree::Tree_Write();
    Elists::Tree_Write();
    Fname::Tree_Write();
    Lib::Tree_Write();
    Namet::Tree_Write();
    Nlists::Tree_Write();
    Sinput::Tree_Write();
    Stringt::Tree_Write();
    Uintp::Tree_Write();
    Urealp::Tree_Write();
  });

  // Another state in every table, then the stream read back over it.
  Fname::Initialize();
  // Every table now differs from what was written, so the checks below see the written state only
  // if the reads restore it.
  Fname::Set_File_Name(Mapped, Name("other.txt"));
  Namet::Initialize();
  Name("unrelated");
  Stringt::Initialize();
  Atree::Initialize();
  Atree::New_Node(N_IDENTIFIER, 0);
  Nlists::Initialize();
  Elists::Initialize();
  Sinput::Initialize();
  Lib::Elaborate_Body();
  Uintp::Initialize();
  Urealp::Initialize();
  Urealp::From_Components(Uintp::From_Int(5), Uintp::From_Int(3));
  Uintp::Multiply(Uintp::From_Int(1'000'000), Uintp::From_Int(1'000'000));

  Reader R(Stream);
  Atree::Tree_Read();
  Elists::Tree_Read();
  Fname::Tree_Read();
  Lib::Tree_Read();
  Namet::Tree_Read();
  Nlists::Tree_Read();
  Sinput::Tree_Read();
  Stringt::Tree_Read();
  Uintp::Tree_Read();
  Urealp::Tree_Read();
  Tree_IO::Tree_Read_Terminate();

  EXPECT_EQ(Namet::Name_Entries.Last(), Names_Last);
  EXPECT_EQ(Name("hello_world"), Made); // the hash chains came back too
  EXPECT_EQ(Namet::Name_Entries.Last(), Names_Last);
  ASSERT_EQ(Stringt::String_Length(S), 4);
  EXPECT_EQ(Stringt::Get_String_Char(S, 3), 'c');
  EXPECT_EQ(Stringt::Get_String_Char(S, 4), 0x4E2D);
  EXPECT_EQ(Atree::Node_Count(), Node_Count);
  EXPECT_EQ(Atree::Kind(N), N_IDENTIFIER);
  EXPECT_EQ(Nlists::First(L), N);
  EXPECT_EQ(Elists::Node(Elists::First_Elmt(E)), N);
  ASSERT_EQ(Fname::SFN_Table.Last(), 0);
  EXPECT_EQ(Fname::Get_File_Name(Mapped), Name("weird.txt")); // recorded again

  ASSERT_EQ(Lib::Last_Unit(), P);
  EXPECT_EQ(Lib::Unit_Name(Main_Unit), Name("main%b"));
  EXPECT_EQ(Lib::Cunit(P), N);
  EXPECT_EQ(Lib::Source_Index(P), Main_Source + 1);

  // Texts and line tables are the files' own again; the copy views its
  // template's, and a loaded file is found again without being read.
  ASSERT_EQ(Sinput::Source_File.Last(), 3);
  EXPECT_EQ(Sinput::Get_Line_Number(Atree::Sloc(N)), 2);
  EXPECT_EQ(Sinput::Get_Column_Number(Atree::Sloc(N)), 4);
  Source_Location In_Copy = Location_Of(Main_Source, 4, 4) + Shift;
  EXPECT_EQ(Sinput::Source_Text(3)[In_Copy], 'n');
  EXPECT_EQ(Sinput::Get_Line_Number(In_Copy), 4);
  EXPECT_EQ(Sinput::Source_Text(2)[Sinput::Source_First(2)], 'p');
  EXPECT_EQ(Sinput::Load_Source_File(Name("main.adb")), Main_Source);

  EXPECT_TRUE(
      Uintp::Eq(Big, Uintp::Multiply(Uintp::From_Int(3'000), Uintp::From_Int(1'000'000'000))));
  ASSERT_GT(Powers_Set, 0);
  EXPECT_EQ(Uintp::Uint_Power_2_Set, Powers_Set);
  EXPECT_TRUE(Uintp::Eq(Uintp::Uint_Power_2[Powers_Set], Power));
  EXPECT_EQ(Uintp::To_Int(Uintp::Uint_Int_Last), INT32_MAX);
  EXPECT_EQ(Urealp::Ureal_Tenth(), Tenth);
  EXPECT_TRUE(Uintp::Eq(Urealp::Numerator(Real), Big));
  EXPECT_EQ(Urealp::Base(Real), 10);
  EXPECT_TRUE(Urealp::Is_Negative(Real));
}

// The threadsafe style runs the child by starting the test binary again. Writes to /dev/full fail
// for lack of space, so the flush at Terminate must end the process with code 2 and this one
// message on standard error.
TEST(Tree_IO_Death, ShortWriteEndsTheRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int Fd = open("/dev/full", O_WRONLY);
        Tree_IO::Tree_Write_Initialize(Fd);
        Tree_IO::Tree_Write_Int(1);
        Tree_IO::Tree_Write_Terminate();
      },
      ::testing::ExitedWithCode(2), "^fatal error: disk full$");
}
