/*
 * Builds the window that asks for three from-to ranges and turns them into one request for the
 * listing. The constructor loads the combos and opens the department and sector ranges at their
 * full width. Aceptar() asks for the output first and reads the fields through Pedido() after
 * that, so giving up the output leaves a blank upper number blank.
 */
#include "FRMListadoReqRecibidos.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

FRMListadoReqRecibidos::FRMListadoReqRecibidos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoReqRecibidos"), ListadoReqRecibidos::kTitulo),
      COMDesdeDep(new ComboMultiColumna),
      COMHastaDep(new ComboMultiColumna), TXTCampo{new QLineEdit, new QLineEdit},
      COMDesdeSector(new ComboMultiColumna), COMHastaSector(new ComboMultiColumna)
{
    COMDesdeDep->setObjectName(QStringLiteral("COMDesdeDep"));
    COMHastaDep->setObjectName(QStringLiteral("COMHastaDep"));
    COMDesdeSector->setObjectName(QStringLiteral("COMDesdeSector"));
    COMHastaSector->setObjectName(QStringLiteral("COMHastaSector"));
    for (int i = 0; i < 2; ++i) {
        TXTCampo[i]->setObjectName(QStringLiteral("TXTCampo") + QString::number(i));
        TXTCampo[i]->setMaxLength(8);
    }
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(MarcoRango(QStringLiteral("Departamento"), COMDesdeDep, COMHastaDep), 0, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Número"), TXTCampo[0], TXTCampo[1]), 1, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Sector"), COMDesdeSector, COMHastaSector), 2, 0);
    RutinasGenerales::InicializoFormulario(this);

    // Each pair loads the same table into both combos, so lower and upper limits offer the same
    // codes.
    for (const auto &[desde, hasta, familia] : {std::tuple{COMDesdeDep, COMHastaDep, "78"},
                                                std::tuple{COMDesdeSector, COMHastaSector, "75"}}) {
        for (ComboMultiColumna *c : {desde, hasta})
            RutinasDorsel::CargoComboTablas(*c, QLatin1String(familia), 5, 30, {});
        // With 12 entries the range opens on 0 and 11; an empty list gives -1 at both ends.
        desde->setListIndex(desde->ListCount() > 0 ? 0 : -1);
        hasta->setListIndex(hasta->ListCount() - 1);
    }
    CorridaListado::CopioDesde(*this, *TXTCampo[0], *TXTCampo[1]);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoReqRecibidos::Aceptar);
}

ListadoReqRecibidos::Pedido FRMListadoReqRecibidos::Pedido()
{
    // Written into the field itself, so the user sees the limit used; it fills the field's eight
    // characters.
    if (TXTCampo[1]->text().trimmed().isEmpty())
        TXTCampo[1]->setText(QStringLiteral("zzzzzzzz"));
    // A combo with nothing chosen gives an empty code.
    const auto valor = [](const ComboMultiColumna *c) {
        return c->ListIndex() >= 0 ? c->Valor().trimmed() : QString();
    };
    return {valor(COMDesdeDep),  valor(COMHastaDep),    TXTCampo[0]->text(),
            TXTCampo[1]->text(), valor(COMDesdeSector), valor(COMHastaSector)};
}

void FRMListadoReqRecibidos::Aceptar()
{
    if (!CorridaListado::PidoSalida(*this))
        return;
    const ListadoReqRecibidos::Pedido p = Pedido();
    CorridaListado::Listo(*this, m_corrida,
                          CorridaListado::DelPedido(&ListadoReqRecibidos::Imprimo, p));
}
