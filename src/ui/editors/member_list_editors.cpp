/*
 * Ties six grids to their editors, each call naming a rules class, the window shown over it and
 * the list number of the grid. The two classes must belong together, as the window's constructor
 * takes a reference to that very rules class: FrmXScan takes a ScanListEditor, so it stands with
 * kListScanLists.
 */
#include "ui/editors/member_list_editors.h"

#include "ui/editors/editor_registration.h"
#include "ui/editors/group_list_editor_dialog.h"
#include "ui/editors/position_zone_editor_dialog.h"
#include "ui/editors/roaming_channel_editor_dialog.h"
#include "ui/editors/roaming_zone_editor_dialog.h"
#include "ui/editors/scan_list_editor_dialog.h"
#include "ui/editors/zone_editor_dialog.h"

namespace vesparin::ui {

void RegisterMemberListEditors(GridCommands& grids, frmMain& window) {
    RegisterRecordEditor<windows::ZoneEditor, FrmXZone>(grids, window, kListZones);
    RegisterRecordEditor<windows::ScanListEditor, FrmXScan>(grids, window, kListScanLists);
    RegisterRecordEditor<windows::RoamingZoneEditor, FrmXRomaZone>(grids, window, kListRoamZones);
    RegisterRecordEditor<windows::GroupListEditor, FrmXGCall>(grids, window, kListGroupLists);
    RegisterRecordEditor<windows::RoamingChannelEditor, FrmXWanderCH>(grids, window, kListRoamChannels);
    RegisterRecordEditor<windows::PositionZoneEditor, FrmXZoneBars>(grids, window, kListZoneBars);
}

}  // namespace vesparin::ui
