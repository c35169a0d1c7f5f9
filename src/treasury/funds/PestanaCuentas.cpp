/*
 * Lays out the accounts tab and describes the query behind its balances grid: Armo creates the
 * columns and PreparoSaldos the SELECT, whose aliases have to match the columns' field names.
 */
#include "PestanaCuentas.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "RutinasGrilla.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace PestanaCuentas {

void Armo(QTabWidget &tabs, BrowseGrid &cuentas, BrowseGrid &saldos)
{
    auto *pagina = new QWidget(&tabs);
    auto *enPagina = new QVBoxLayout(pagina);
    // The stretch of 1 gives this grid the spare height, while the balances grid stays within 90
    // pixels.
    enPagina->addWidget(&cuentas, 1);
    enPagina->addWidget(&saldos);
    saldos.setMaximumHeight(90);
    tabs.addTab(pagina, QStringLiteral("C&uentas"));
    // Index 5 is the first letter after "SALDO": 'L' in SALDOLOC, 'E' in SALDOEXT.
    for (const char *campo : {"SALDOLOC", "SALDOEXT"})
        saldos.AgregoColumna({.DataField = QString::fromLatin1(campo),
                              .Caption = campo[5] == 'L' ? QStringLiteral("Saldo M.Local")
                                                         : QStringLiteral("Saldo M.Extr."),
                              .Width = 2400,
                              .NumberFormat = QStringLiteral("###############,##0.00"),
                              .Alignment = Qt::AlignRight});
}

void PreparoSaldos(EstadoGrilla &estado, BrowseGrid &saldos, const char *nombre)
{
    // The whole state is replaced, so members not named here return to their defaults.
    estado = {.grilla = &saldos,
              .conexion = ConexionGestionData.get(),
              .select = QStringLiteral("SELECT SUM(IMPSLOCAL) AS SALDOLOC, SUM(IMPSEXTR) AS "
                                       "SALDOEXT FROM MOVFDOSI"),
              .nombre = QString::fromLatin1(nombre)};
}

} // namespace PestanaCuentas
