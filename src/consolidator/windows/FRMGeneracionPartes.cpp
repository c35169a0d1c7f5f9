/*
 * Exports customers or suppliers between two typed codes. The LadoParte given at construction
 * supplies the window's name and title, the frame's caption, the lookup kind and the tables, so
 * one class serves both.
 */
#include "FRMGeneracionPartes.h"

#include "GeneracionPartes.h"
#include "RangoDeCodigos.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Consolidador {

// The side is held by reference and used again in Corro, so it must outlive the window.
FRMGeneracionPartes::FRMGeneracionPartes(const LadoParte &lado, QWidget *padre)
    : VentanaExportacion(QStringLiteral("FRMGeneracion") + lado.nombre,
                         QStringLiteral("Generación de ") + lado.nombre, padre),
      m_lado(lado), TXTCampo{new QLineEdit, new QLineEdit}
{
    TXTCampo[0]->setObjectName(QStringLiteral("TXTCampo_0"));
    TXTCampo[1]->setObjectName(QStringLiteral("TXTCampo_1"));
    auto *disposicion = new QVBoxLayout(Panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(MarcoDesdeHasta(lado.nombre, TXTCampo[0], TXTCampo[1]));
    Armo();
    // The party's name may take two lines.
    Etiqueta(1)->setWordWrap(true);
    PreparoRangoConConsulta(this, TXTCampo[0], TXTCampo[1], BotonCancelar(), lado.tipoConsulta);
}

PasoExportacion::Fin FRMGeneracionPartes::Corro(PasoExportacion &paso)
{
    // Table list, main table and copies all come from the same side, which keeps them consistent
    // with each other.
    return paso.Corro(GeneracionPartes::Tablas(m_lado), m_lado.tabla,
                      GeneracionPartes::Copias(m_lado, TXTCampo[0]->text(), TXTCampo[1]->text()));
}

} // namespace Consolidador
