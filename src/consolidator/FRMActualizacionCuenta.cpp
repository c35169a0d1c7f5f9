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
        rejilla->addWidget(casilla, int(m_casillas.size()) % 4, int(m_casillas.size()) / 4);
        m_casillas << casilla;
    }
    ArmoConOpciones(actualizar);
}

QStringList FRMActualizacionCuenta::Tipos() const
{
    QStringList tipos;
    for (int i = 0; i < m_casillas.size(); ++i)
        if (m_casillas[i]->isChecked())
            tipos << casillas()[i].tipos;
    return tipos;
}

PasoImportacion::Fin FRMActualizacionCuenta::Corro(PasoImportacion &paso)
{
    ActualizacionCuenta cuenta;
    cuenta.Tipos = Tipos();
    Novedades novedades;
    novedades.que = QStringLiteral("Ctas.Ctes. Deudoras");
    novedades.cabecera = ActualizacionCuenta::Cabecera();
    novedades.columnas = {QStringLiteral("Cliente"), QStringLiteral("Nro.Inerno"),
                          QStringLiteral("Codigo"), QStringLiteral("Observaciones")};
    novedades.linea = &ActualizacionCuenta::LineaNovedad;
    novedades.totales = [&cuenta] { return cuenta.Totales(); };
    novedades.celdaTotales = 6;
    return CorroListando(paso, cuenta.Paso(), novedades);
}

} // namespace Consolidador
