/*
 * Ties the grids of the plainer records to their editors, each call pairing a rules class with the
 * window that takes it and the grid's list number.
 */
#include "ui/editors/simple_editors.h"

#include "ui/editors/editor_registration.h"
#include "ui/editors/frm_x_auto_rep_freq.h"
#include "ui/editors/frm_x_cb.h"
#include "ui/editors/frm_x_emg_code.h"
#include "ui/editors/frm_x_emg_code1.h"
#include "ui/editors/frm_x_fm.h"
#include "ui/editors/frm_x_person.h"
#include "ui/editors/frm_x_sms.h"

namespace vesparin::ui {

void RegisterSimpleEditors(GridCommands& grids, frmMain& window) {
    RegisterRecordEditor<windows::PersonEditor, FrmXPerson>(grids, window, kListRadioIds);
    RegisterRecordEditor<windows::CallBookEditor, FrmXCB>(grids, window, kListCallBook);
    RegisterRecordEditor<windows::EncryptCodeEditor, FrmXEMGCode1>(grids, window, kListEncryptCodes);
    // One editor class serves a run of lists, so their numbers must stay consecutive from
    // kListMessages1 to kListPreSMS; whether a list is shown locked is left to the editor's
    // viewOnly().
    for (ListType t = kListMessages1; t <= kListPreSMS; ++t)
        RegisterRecordEditor<windows::MessageEditor, FrmXSMS>(grids, window, t);
    RegisterRecordEditor<windows::FmEditor, FrmXFM>(grids, window, kListFM);
    RegisterRecordEditor<windows::EncryptKeyEditor, FrmXEMGCode>(grids, window, kListEncryptKeys);
    RegisterRecordEditor<windows::AutoRepEditor, FrmXAutoRepFreq>(grids, window, kListAutoRepFreqs);
}

}  // namespace vesparin::ui
