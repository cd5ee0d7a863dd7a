/*
 * Starts each netlist reader by handing runNetlistReader a file filter, a dialog title and a line
 * rule; the rest, from attaching to the spreadsheet program to writing the list, is one shared
 * path. The rules need no object, so their addresses fit the plain function pointer in
 * NetlistFormat.
 */
#include "readers/netlist_readers.h"

#include "readers/allegro_netlist.h"
#include "readers/cadence_allegro_part_list.h"
#include "readers/mentor_component_file.h"
#include "readers/netlist_reader_frame.h"
#include "readers/pads2k_netlist.h"
#include "readers/pcad_netlist.h"
#include "readers/protel2_netlist.h"
#include "readers/protel99se_netlist.h"

namespace partwright::readers {

void Protel99se(command::CommandContext& ctx, handover::ToolState& tool) {
  runNetlistReader(ctx, tool,
                   {QStringLiteral("文件类型(*.net)|*.net"),
                    QStringLiteral("请选择由Protel99se产生的net文件"), &Protel99seNetlist::read});
}

// Several readers here offer *.net files and the frame does not check which format was picked, so
// the dialog title is what tells the user which export this rule expects.
void Protel(command::CommandContext& ctx, handover::ToolState& tool) {
  runNetlistReader(
      ctx, tool,
      {QStringLiteral("文件类型(*.net)|*.net"),
       QStringLiteral("请选择由Orcad产生的Protel2格式net文件"), &Protel2Netlist::read});
}

void Allegro(command::CommandContext& ctx, handover::ToolState& tool) {
  runNetlistReader(
      ctx, tool,
      {QStringLiteral("文件类型(*.net)|*.net"),
       QStringLiteral("请选择由Orcad产生的Allegro格式net文件"), &AllegroNetlist::read});
}

void CadenceAllegro(command::CommandContext& ctx, handover::ToolState& tool) {
  runNetlistReader(
      ctx, tool,
      {QStringLiteral("文件类型(*.txt)|*.txt"),
       QStringLiteral("请选择由Cadence Allegro产生的txt文件"), &CadenceAllegroPartList::read});
}

// A file whose first line is empty yields no entries; the frame then still adds a workbook, writes
// the heading alone and leaves partCount 0 and lastRow 1.
void Mentor(command::CommandContext& ctx, handover::ToolState& tool) {
  runNetlistReader(
      ctx, tool,
      {QStringLiteral("文件类型(*.CMP)|*.CMP"),
       QStringLiteral("请选择由Orcad产生的Mentor EE格式CMP文件"), &MentorComponentFile::read});
}

void PCAD(command::CommandContext& ctx, handover::ToolState& tool) {
  runNetlistReader(ctx, tool,
                   {QStringLiteral("文件类型(*.net)|*.net"),
                    QStringLiteral("请选择由Orcad产生的PCAD格式net文件"), &PcadNetlist::read});
}

void pads2k(command::CommandContext& ctx, handover::ToolState& tool) {
  runNetlistReader(ctx, tool,
                   {QStringLiteral("文件类型(*.asc)|*.asc"),
                    QStringLiteral("请选择Orcad产生的pads格式的asc文件"), &Pads2kNetlist::read});
}

}  // namespace partwright::readers
