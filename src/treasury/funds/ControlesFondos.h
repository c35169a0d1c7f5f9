#pragma once

#include <QDate>
#include <QString>

class EditFecha;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

// The field checks that the funds windows share.
namespace RutinasPemrin {

// Non-zero, after "Fecha Inválida" titled "Control de Fecha", when the field holds a whole date
// that is not on the calendar; an empty field is valid (0).
int ValidoFechaMascara(const EditFecha &campo);

// The check of a date field as it is left, towards anything but the window's cancel button:
// an invalid date keeps the focus. True when the field may be left.
bool DejoFecha(EditFecha &campo, const QWidget *cancelar);

// The date n working days later: Saturdays and Sundays are skipped, holidays are not known.
QDate SumoDiasHabiles(const QDate &fecha, int dias);

// Whether the customer ("C") or supplier ("P") of that number exists: "El Código no existe"
// titled "Clientes" or "Proveedores" when it does not; its name comes back. A blank kind is
// false without a message.
bool ValidoClienteProveedor(const QString &tipo, const QString &numero, QString &nombre);

// A funds account typed where a window imputes to it, checked against the account types it
// allows ("YWR" for an expense line, "BEW" for what pays it): the account's name, type and
// currency, and whether it takes a cost centre and a business area, with the mask each must
// follow (empty for any).
struct CuentaAnalizada
{
    bool aceptada = false;
    QString nombre, tipo, moneda;
    bool conCCosto = false, conANegoc = false;
    QString mascaraCCosto, mascaraANegoc;
};
// "Falta ingresar la Cuenta.", "La Cuenta No Existe.", "Cuenta No Imputable." and the refusal of
// a type not allowed ("No puede imputar una cuenta del tipo Bancos.", and the others by type),
// each an information box under `titulo`.
CuentaAnalizada AnalizoCuenta(const QString &cuenta, const QString &tipos, const QString &titulo);

// A cost centre or business area against the account's mask: it must exist (in the accounting
// program's CCOSTOS or CCOSTO2, taking entries; in accounting mode "T" the cost centres of the
// coded table and any business area; without an accounting database open, any code), and begin
// with the mask unless the mask is empty or begins with "?". The code as stored and its name
// come back; a refusal is told under `titulo` and empties both.
bool VerificoCentroCosto(QString &codigo, QString &nombre, const QString &mascara,
                         const QString &titulo);
bool VerificoAreaNegocio(QString &codigo, QString &nombre, const QString &mascara,
                         const QString &titulo);

// The same checks on a window's fields: the account shows its name and opens its cost-centre and
// business-area fields as it asks for them (emptied and closed otherwise); a refused account
// empties all of them. A cost-centre or business-area field that is closed is not checked.
bool AnalizoCuenta(QLineEdit &cuenta, QLabel &nombre, QLineEdit &ccosto, QLabel &nombreCCosto,
                   QLineEdit &anegoc, QLabel &nombreANegoc, const QString &tipos,
                   CuentaAnalizada &analisis, const QString &titulo);
bool VerificoCentroCosto(QLineEdit &campo, QLabel &nombre, const QString &mascara,
                         const QString &titulo);
bool VerificoAreaNegocio(QLineEdit &campo, QLabel &nombre, const QString &mascara,
                         const QString &titulo);

} // namespace RutinasPemrin
