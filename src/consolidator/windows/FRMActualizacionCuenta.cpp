/*
 * Serves customer and supplier vouchers with one window, whose side fixes its name, title, labels
 * and check boxes. The boxes are built from the table casillasDe returns, Tipos reads them back by
 * position, and Corro passes the ticked kinds to ActualizacionCuenta. The side is recognised by
 * its address, so callers must pass the object that LadoCuenta itself returns and not a copy.
 */
#include "FRMActualizacionCuenta.h"

#include "ActualizacionCuenta.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

namespace Consolidador {

namespace {

// Each box of the frame "Actualizar": its name, caption and the kinds it admits.
struct Casilla
{
    const char *nombre;
    const char *texto;
    QStringList tipos;
};

// A side that is not Clientes gets the supplier list. Both lists are static, so the reference
// returned stays valid.
const QList<Casilla> &casillasDe(const LadoCuenta &lado)
{
    static const QList<Casilla> clientes = {
        {"CHKFC", "Facturas", {QStringLiteral("FC"), QStringLiteral("FO")}},
        {"CHKNC", "Notas de Crédito", {QStringLiteral("NC")}},
        {"CHKND", "Notas de Débito", {QStringLiteral("ND")}},
        {"CHKRC", "Recibos", {QStringLiteral("RC")}},
        {"CHKDC", "Documentos", {QStringLiteral("DC")}},
        {"CHKTQ", "Tiques", {QStringLiteral("TQ")}},
        {"CHKFR", "Facturas de Crédito", {QStringLiteral("FR")}},
        {"CHKRR", "Rec.Facturas de Crédito", {QStringLiteral("RR")}},
    };
    // The last box admits no kind: it brings the expense allocations with the vouchers.
    static const QList<Casilla> proveedores = {
        {"CHKFC", "Facturas", {QStringLiteral("FP"), QStringLiteral("RF"), QStringLiteral("FF")}},
        {"CHKNC", "Notas de Crédito", {QStringLiteral("CP")}},
        {"CHKND", "Notas de Débito", {QStringLiteral("DP")}},
        {"CHKFR", "Facturas de Crédito", {QStringLiteral("FD")}},
        {"CHKRC", "Ordenes de Pagos", {QStringLiteral("OP")}},
        {"CHKDC", "Documentos", {QStringLiteral("DA")}},
        {"CHKIV", "Imputaciones", {}},
    };
    return &lado == &LadoCuenta::Clientes() ? clientes : proveedores;
}

} // namespace

FRMActualizacionCuenta::FRMActualizacionCuenta(QWidget *padre)
    : FRMActualizacionCuenta(LadoCuenta::Clientes(), padre)
{
}

FRMActualizacionCuenta::FRMActualizacionCuenta(const LadoCuenta &lado, QWidget *padre)
    : VentanaImportacionListada(
          &lado == &LadoCuenta::Clientes() ? QStringLiteral("FRMActualizacionCuenta")
                                           : QStringLiteral("FRMActualizacionCuentaProveedor"),
          QStringLiteral("Actualización de Cuentas Corrientes ") +
              (&lado == &LadoCuenta::Clientes() ? QStringLiteral("Deudoras")
                                                : QStringLiteral("Acreedoras")),
          padre),
      m_lado(lado)
{
    auto *actualizar = new QGroupBox(QStringLiteral("Actualizar"));
    auto *rejilla = new QGridLayout(actualizar);
    for (const Casilla &c : casillasDe(lado)) {
        // The captions have accents and are read as UTF-8; the object names are plain ASCII.
        auto *casilla = new QCheckBox(QString::fromUtf8(c.texto));
        casilla->setObjectName(QString::fromLatin1(c.nombre));
        casilla->setChecked(true);
        // The box is appended after it is placed, so the size is its own index. Boxes run down
        // four rows before a new column: index 3 goes to row 3, column 0, and index 4 to row 0,
        // column 1.
        rejilla->addWidget(casilla, int(m_casillas.size()) % 4, int(m_casillas.size()) / 4);
        m_casillas << casilla;
    }
    Rotulos({&lado == &LadoCuenta::Clientes() ? QStringLiteral("Cliente")
                                              : QStringLiteral("Proveedor"),
             QStringLiteral("Comprobante")});
    ArmoConOpciones(actualizar);
}

QStringList FRMActualizacionCuenta::Tipos() const
{
    QStringList tipos;
    // Box i belongs to entry i of the table, so neither may be reordered alone. One box may add
    // several kinds, and "Imputaciones" adds none.
    for (int i = 0; i < m_casillas.size(); ++i)
        if (m_casillas[i]->isChecked())
            tipos << casillasDe(m_lado)[i].tipos;
    return tipos;
}

PasoImportacion::Fin FRMActualizacionCuenta::Corro(PasoImportacion &paso)
{
    const LadoCuenta &lado = m_lado;
    ActualizacionCuenta cuenta(lado);
    cuenta.Tipos = Tipos();
    // Only the supplier list ends in "Imputaciones"; the last customer box is an ordinary kind,
    // already covered by Tipos.
    if (&lado == &LadoCuenta::Proveedores())
        cuenta.Imputaciones = m_casillas.last()->isChecked();
    return CorroListando(
        paso, cuenta.Paso(),
        NovedadesDe(cuenta, lado.que, lado.cabecera, lado.columnas, lado.celdaTotales));
}

} // namespace Consolidador
