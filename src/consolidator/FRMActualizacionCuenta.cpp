/*
 * Builds a window of voucher-kind boxes from one fixed table and runs the customer ledger import
 * for the ticked ones. The table order, the order of the boxes and their place in the grid agree,
 * so a box is tied to its kinds by index alone. Corro gathers the kinds into the import object
 * first, then hands its step and the listing to CorroListando.
 */
#include "FRMActualizacionCuenta.h"

#include "ActualizacionCuenta.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace Consolidador {

namespace {

// Each box of the frame "Actualizar": its name, caption and the kinds it admits.
struct Casilla
{
    const char *nombre;
    const char *texto;
    // One box may admit several kinds: "Facturas" brings in both FC and FO.
    QStringList tipos;
};

const QList<Casilla> &casillas()
{
    static const QList<Casilla> lista = {
        {"CHKFC", "Facturas", {QStringLiteral("FC"), QStringLiteral("FO")}},
        {"CHKNC", "Notas de Crédito", {QStringLiteral("NC")}},
        {"CHKND", "Notas de Débito", {QStringLiteral("ND")}},
        {"CHKRC", "Recibos", {QStringLiteral("RC")}},
        {"CHKDC", "Documentos", {QStringLiteral("DC")}},
        {"CHKTQ", "Tiques", {QStringLiteral("TQ")}},
        {"CHKFR", "Facturas de Crédito", {QStringLiteral("FR")}},
        {"CHKRR", "Rec.Facturas de Crédito", {QStringLiteral("RR")}},
    };
    return lista;
}

} // namespace

FRMActualizacionCuenta::FRMActualizacionCuenta(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionCuenta"),
                                QStringLiteral("Actualización de Cuentas Corrientes Deudoras"),
                                padre)
{
    auto *actualizar = new QGroupBox(QStringLiteral("Actualizar"));
    auto *rejilla = new QGridLayout(actualizar);
    for (const Casilla &c : casillas()) {
        auto *casilla = new QCheckBox(QString::fromUtf8(c.texto));
        casilla->setObjectName(QString::fromLatin1(c.nombre));
        casilla->setChecked(true);
        // The size before the append is the new box's index. Boxes go down four rows and then move
        // one column right: CHKTQ, index 5, lands in row 1, column 1.
        rejilla->addWidget(casilla, int(m_casillas.size()) % 4, int(m_casillas.size()) / 4);
        m_casillas << casilla;
    }
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    (new QVBoxLayout(opciones))->addWidget(CHKLista);
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(actualizar);
    disposicion->addWidget(opciones);
    Armo();
}

QStringList FRMActualizacionCuenta::Tipos() const
{
    QStringList tipos;
    // Index i means the same entry in both lists because the constructor adds one box per table
    // entry, in order. With only "Facturas" and "Recibos" ticked the result is FC, FO, RC; with
    // nothing ticked it is empty.
    for (int i = 0; i < m_casillas.size(); ++i)
        if (m_casillas[i]->isChecked())
            tipos << casillas()[i].tipos;
    return tipos;
}

PasoImportacion::Fin FRMActualizacionCuenta::Corro(PasoImportacion &paso)
{
    // The customer side supplies the name, header, columns and totals cell used below, so none of
    // them is written out here.
    const LadoCuenta &lado = LadoCuenta::Clientes();
    ActualizacionCuenta cuenta(lado);
    cuenta.Tipos = Tipos();
    Novedades novedades;
    novedades.que = lado.que;
    novedades.cabecera = lado.cabecera;
    novedades.columnas = lado.columnas;
    novedades.linea = [&cuenta](const Recordset &fila, const QString &nota, QStringList &celdas) {
        return cuenta.LineaNovedad(fila, nota, celdas);
    };
    novedades.totales = [&cuenta] { return cuenta.Totales(); };
    novedades.celdaTotales = lado.celdaTotales;
    return CorroListando(paso, cuenta.Paso(), novedades);
}

} // namespace Consolidador
