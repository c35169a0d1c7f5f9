#pragma once

#include "MenuABM.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ComparacionPlanilla;

// What the purchase-sheet window does to a sheet, without a window: the suggestion and its
// withdrawal, the three approval levels and their disapprovals, who may approve which level and
// up to what amount, and the mail that tells the approver's superiors. Each action is one
// transaction that holds the sheet's lines first and whose statements carry the state the action
// needs (and, to undo a level, its owner and the absence of a purchase order), so that two
// workstations acting on one sheet at once never both succeed: the one whose sheet moved
// meanwhile writes nothing and says so. Mails go only after the commit.
namespace AprobacionPlanillas {

enum class Accion {
    Sugerir,
    DesSugerir,
    Aprobar1,
    Desaprobar1,
    Aprobar2,
    Desaprobar2,
    Aprobar3,
    Desaprobar3
};

enum class Resultado {
    Hecho,
    Barrada,   // the approver may not (already told)
    Cambiado,  // the sheet is not in the state the action needs (already told)
    Cancelado, // the user said No, or cancelled the reason
    Fallo      // a statement failed (already shown); nothing written
};

// The menu code of the window ("M", "C", "6" to "11") and back.
std::optional<Accion> AccionDe(const QString &codigo);

// The sheets grid's row the menu looks at (trimmed).
struct Fila
{
    QString planilla, usrAprob1, usrAprob2, usrAprob3, reqAprob2, reqAprob3;
};
// The eleven items of the sheets grid's menu, enabled for the row and the user.
std::vector<MenuABM::Opcion> Menu(const Fila &fila, const QString &usuario);

// The user's approval of a level of sheets: allowed, the amount limit and the next-level value.
struct Aprobador
{
    bool habilitado = false;
    double montoMaximo = 0;
    QString requiere;
};
// Reads the user's approver row; refused with the message that says why. The limit of a sheet
// of non-inventory articles (`inventario` "N") is the second amount in installation GISP.
Aprobador ControloAprobador(const QString &nivel, const QString &inventario);

// Whether a purchase order was generated for a line of the sheet, told when asked.
bool ControloGenerado(const QString &planilla, bool mensaje);

// The reason of the legend dialog's lines: the non-blank ones, right-trimmed, joined by CR LF.
QString UnoMotivo(const QStringList &lineas);

// The reason typed for a suggestion or an approval: none when cancelled.
using PidoMotivo = std::function<std::optional<QString>()>;

// Runs the action on the sheet the grid shows (the withdrawal of the suggestion needs no grid),
// after its checks, question and reason.
Resultado Ejecuto(Accion accion, const QString &planilla, const ComparacionPlanilla *grilla,
                  const PidoMotivo &motivo);

// Tells the superiors of the logged-in approver related to a department of the sheet, with an
// address, that the sheet waits for its next level; only when the approver's notices are on. A
// mail server's refusal is shown and the next superior follows.
void EnvioMailAprobacion(const QString &planilla);

// Whether the user serves the department of at least one line of the sheet.
bool HayRelacionAprobadorDepartamento(const QString &usuario, const QString &planilla);

} // namespace AprobacionPlanillas
