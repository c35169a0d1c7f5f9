/*
 * Exports the articles between two typed codes: the constructor builds the range fields inside the
 * base window's panel, and Corro turns their text into the copies that the export step runs.
 */
#include "FRMGeneracionArticulos.h"

#include "GeneracionArticulos.h"
#include "RangoDeCodigos.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Consolidador {

FRMGeneracionArticulos::FRMGeneracionArticulos(QWidget *padre)
    : VentanaExportacion(QStringLiteral("FRMGeneracionArticulos"),
                         QStringLiteral("Generación de Artículos"), padre),
      TXTCampo{new QLineEdit, new QLineEdit}
{
    TXTCampo[0]->setObjectName(QStringLiteral("TXTCampo_0"));
    TXTCampo[1]->setObjectName(QStringLiteral("TXTCampo_1"));
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(MarcoDesdeHasta(QStringLiteral("Artículos"), TXTCampo[0], TXTCampo[1]));
    Armo();
    // The same "A" lookup serves the article range of the price export, while customer ranges pass
    // "C".
    PreparoRangoConConsulta(this, TXTCampo[0], TXTCampo[1], BotonCancelar(), QStringLiteral("A"));
}

PasoExportacion::Fin FRMGeneracionArticulos::Corro(PasoExportacion &paso)
{
    // The codes are read when the run starts and passed as typed, so an empty field reaches Copias
    // as an empty string.
    return paso.Corro(GeneracionArticulos::Tablas(), QStringLiteral("ARTICULO"),
                      GeneracionArticulos::Copias(TXTCampo[0]->text(), TXTCampo[1]->text()));
}

} // namespace Consolidador
