// The twin of tests/support/sample_record.h. It checks the stream that it is given against a record of its own making,
// field by field, and then writes that record.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

namespace Kavento {
  enum SampleTool : byte { Brush, Wand, Hint = 200 }

  [Serializable]
  class SampleBase {
    public long Timestamp = long.MinValue;
  }

  [Serializable]
  class SampleRecord : SampleBase {
    public enum Short : short { Low = -300 }
    public enum Wide : int { High = 70000 }
    public enum Huge : ulong { Vast = 1UL << 40 }

    [Serializable]
    public class Node {
      public string Name;
      public Node Next;
    }

    static readonly DateTime Utc = new DateTime(638000000001234567, DateTimeKind.Utc);
    static readonly Node Shared = new Node { Name = "shared" };

    public bool Flag = true;
    private int _secret = 42;
    public sbyte Int8 = -8;
    public byte UInt8 = 250;
    public short Int16 = -16000;
    public ushort UInt16 = 65000;
    public int Int32 = -2000000000;
    public uint UInt32 = 4000000000;
    public ulong UInt64 = ulong.MaxValue;
    public float Single = 0.1f;
    public double Double = -1e300;
    public string Text = "ñ ع 🎨" + new string('x', 200);
    public string NoText;
    public SampleTool Tool = SampleTool.Hint;
    public Short ShortEnum = Short.Low;
    public Wide WideEnum = Wide.High;
    public Huge HugeEnum = Huge.Vast;
    public int? SomeInt = 7;
    public bool? NoFlag;
    public SampleTool? SomeTool = SampleTool.Wand;
    public DateTime? SomeDate = Utc;
    public List<DateTime> Dates = new List<DateTime> {
      DateTime.MinValue, Utc, DateTime.SpecifyKind(Utc, DateTimeKind.Local), DateTime.MaxValue
    };
    public byte[] Raw = { 0, 255 };
    public string[] Words = { "same", "", "same" };
    public int[][] Rows = { new[] { 1, 2 }, new int[0] };
    public List<string> Lines = new List<string>(300) { "one" };
    public List<SampleTool> Tools = new List<SampleTool> { SampleTool.Hint, SampleTool.Brush };
    public List<int?> Gaps = new List<int?> { 1, null, null, 4 };
    public Dictionary<int, float[]> Mask = new Dictionary<int, float[]> {
      [9] = new[] { 1, 2, 3.5f }, [2] = new float[3]
    };
    public Dictionary<SampleTool, uint> Counts = new Dictionary<SampleTool, uint> {
      [SampleTool.Hint] = 3, [SampleTool.Wand] = 0
    };
    public Dictionary<string, KeyValuePair<string, DateTime>> Unlocked =
        new Dictionary<string, KeyValuePair<string, DateTime>> {
          ["z"] = new KeyValuePair<string, DateTime>("video", Utc),
          ["a"] = new KeyValuePair<string, DateTime>("gift", DateTime.MinValue)
        };
    public Dictionary<string, Dictionary<string, string>> Texts = new Dictionary<string, Dictionary<string, string>> {
      ["es"] = new Dictionary<string, string> { ["ok"] = "Vale" }, ["en"] = new Dictionary<string, string>()
    };
    public Node Inline = new Node { Name = "inline" };
    public Node First = Shared;
    public List<Node> Nodes = new List<Node> { new Node { Name = "head", Next = Shared }, Shared };
  }

  static class Peer {
    static string Show(object value) {
      if (value == null) return "null";
      if (value is DateTime date) return $"{date.Ticks} {date.Kind}";
      Type type = value.GetType();
      if (type.IsPrimitive || type.IsEnum || value is string) return $"{type.Name} {value}";
      if (value is IEnumerable items) return $"[{string.Join(", ", items.Cast<object>().Select(Show))}]";
      var fields = FormatterServices.GetSerializableMembers(type).Cast<FieldInfo>();
      return $"{{{string.Join(",\n", fields.Select(field => $"{field.Name}: {Show(field.GetValue(value))}"))}}}";
    }

    static void Main(string[] paths) {
      var formatter = new BinaryFormatter();
      var read = (SampleRecord)formatter.Deserialize(new MemoryStream(File.ReadAllBytes(paths[0])));
      if (Show(read) != Show(new SampleRecord())) throw new Exception("Read instead: " + Show(read));
      if (read.Nodes[1] != read.First || read.Nodes[0].Next != read.First) throw new Exception("A node was copied");
      read.Texts["en"].Add("ok", "OK");
      if (!read.Counts.ContainsKey(SampleTool.Hint) || !read.Mask.ContainsKey(9)) throw new Exception("A key is lost");

      using (var output = File.Create(paths[1])) formatter.Serialize(output, new SampleRecord());
    }
  }
}
