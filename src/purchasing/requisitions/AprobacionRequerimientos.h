#pragma once

#include <QString>
#include <QStringList>

// What the requisitions window does to a requisition's approvals and rejections, without a
// window: who may approve which level, the two approvals and their withdrawal, the rejection
// of the whole requisition or of items and its withdrawal, and the mail that tells the
// approver's superiors. Each action is one transaction whose statements carry the state the
// action needs and its owner, so that two workstations acting on one requisition at once never
// both succeed: one whose requisition another workstation moved meanwhile changes nothing and
// says so. Audit rows go inside the transaction, notices and mails only after its commit.
namespace AprobacionRequerimientos {

enum class Accion {
    Aprobar1,
    Desaprobar1,
    Aprobar2,
    Desaprobar2,
    Rechazar,
    Desrechazar,
    RechazarItems,
    DesrechazarItems
};

enum class Resultado {
    Hecho,
    Barrada,   // the user may not do it (already told)
    Cambiado,  // the requisition is not in the state the action needs (already told)
    Cancelado, // the user said No
    Fallo      // a statement failed (already shown); nothing was written
};

// The logged-in user's approval of a level: whether allowed, the maximum amount of a
// first-level approval and whether exceeding it needs the second level.
struct Aprobador
{
    bool habilitado = false;
    double montoMaximo = 0;
    QString requiere = QStringLiteral("S");
};

// The barred position of form "RQ" that forbids the action.
int Bloqueo(Accion accion);

// The user code that stamps the approvals: the profile's first 8 characters, trimmed.
QString UsuarioActual();

// Reads the user's approver row and tells, with the message, why the level is not allowed.
Aprobador ControloAprobador(const QString &nivel);

// The total of the items not rejected, each price by quantity and the running sum brought to
// the amount decimals.
double TotalRequerimiento(const QString &departamento, const QString &numero);

// Whether the requisition has supplier lines in a state other than "N" (a null state does not
// count), which forbid a disapproval; the message when asked.
bool ControloAsignacion(const QString &departamento, const QString &numero, bool mensaje);

// Runs the action after its question, with the user's barred operations of form "RQ"
// (`opciones`). An approval asks ControloAprobador for the level first; item actions take the
// items selected (their ITEM codes), the others ignore them. A disapproval deletes the
// requisition's supplier lines in its own transaction.
Resultado Ejecuto(Accion accion, const QString &departamento, const QString &numero,
                  const QString &opciones, const QStringList &items = {});

// Tells the superiors of the logged-in approver related to the department, with an address,
// that the requisition waits for its second level; only when the approver's notices are on.
void EnvioMailAprobacion(const QString &departamento, const QString &numero);

// Whether the user may request for the department.
bool HayRelacionAprobadorDepartamento(const QString &usuario, const QString &departamento);

} // namespace AprobacionRequerimientos
