/*
 * Builds the window of the ABC classification, hands what was chosen in it to ClasificacionABC and
 * shows the result on a second tab. A click on accept copies the controls into a request, checks
 * the percentages, runs Clasifico with or without an output, and fills the summary labels. The six
 * percentage fields are one array, the value's at 0 to 2 and the articles' at 3 to 5. Which group
 * is enabled is the shared state that ties typing to accepting. The summary labels are indexed by
 * row: the sectors at 0 to 2, the totals at 3, the rejected articles at 4.
 */
#include "FRMClasificacionABC.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "RegistroListado.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// A combo of "label;code" items, the label shown and the code its value.
ComboMultiColumna *comboDeCodigos(const char *nombre, const QStringList &items)
{
    auto *c = new ComboMultiColumna;
    c->setObjectName(QLatin1String(nombre));
    c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    c->setColumnasVisibles(1);
    for (const QString &i : items)
        c->AddItem(i);
    return c;
}

QLabel *etiqueta(const QString &nombre)
{
    auto *l = new QLabel;
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for sixteen digits, the width a value is written in, so the columns keep their place
    // while the labels are blank.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(16, u'0')));
    return l;
}

} // namespace

// The widgets are created without a parent and get one when they are placed, so each must end up
// in a layout, a frame or a tab to be owned. The fixed price and quantity sources enter their
// combos here, ahead of the price lists and deposits loaded further down.
FRMClasificacionABC::FRMClasificacionABC(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMClasificacionABC"),
                     QStringLiteral("Clasificación ABC")),
      TABDatos(new QTabWidget), COMDesdeMarca(new ComboMultiColumna),
      COMHastaMarca(new ComboMultiColumna),
      COMValorizacion(comboDeCodigos("COMValorizacion", ClasificacionABC::Precios())),
      COMCantidad(comboDeCodigos("COMCantidad", ClasificacionABC::Cantidades())),
      CHKListarBultos(new QCheckBox(QStringLiteral("&Listar Bultos"))),
      CHKRechazados(new QCheckBox(QStringLiteral("&Rechazados"))),
      CHKPlanilla(new QCheckBox(QStringLiteral("&Planilla Resúmen")))
{
    TABDatos->setObjectName(QStringLiteral("TABDatos"));
    COMDesdeMarca->setObjectName(QStringLiteral("COMDesdeMarca"));
    COMHastaMarca->setObjectName(QStringLiteral("COMHastaMarca"));
    CHKListarBultos->setObjectName(QStringLiteral("CHKListarBultos"));
    CHKRechazados->setObjectName(QStringLiteral("CHKRechazados"));
    CHKPlanilla->setObjectName(QStringLiteral("CHKPlanilla"));
    for (std::size_t i = 0; i < TXTCampo.size(); ++i) {
        TXTCampo[i] = new QLineEdit;
        TXTCampo[i]->setObjectName(QStringLiteral("TXTCampo%1").arg(i));
        TXTCampo[i]->setMaxLength(20);
    }

    // The percentages: a row per sector, the value's and the articles' side by side.
    auto *porcentajes = new QGroupBox;
    auto *enPorcentajes = new QGridLayout(porcentajes);
    enPorcentajes->addWidget(new QLabel(QStringLiteral("% Importes")), 0, 1);
    enPorcentajes->addWidget(new QLabel(QStringLiteral("% Artículos")), 0, 2);
    for (std::size_t i = 0; i < TXTPorcentaje.size(); ++i) {
        auto *campo = new EditNumero;
        campo->setObjectName(QStringLiteral("TXTPorcentaje%1").arg(i));
        campo->setFmtIntDigits(3);
        campo->setFmtDecDigits(2);
        TXTPorcentaje[i] = campo;
        // The remainder gives the sector's row and the quotient the group's column, both after the
        // headings: field 4 goes to row 2, column 2, the articles' percentage of sector B.
        enPorcentajes->addWidget(campo, int(i % 3) + 1, int(i / 3) + 1);
        // textChanged also fires when code sets the text, so the enabled group follows the
        // contents however they change.
        connect(campo, &QLineEdit::textChanged, this, &FRMClasificacionABC::SigoPorcentajes);
    }
    for (std::size_t i = 0; i < CHKListarSector.size(); ++i) {
        const QChar letra(u'A' + int(i));
        enPorcentajes->addWidget(new QLabel(QStringLiteral("Sector ") + letra), int(i) + 1, 0);
        // The ampersand before the letter makes A, B and C the keyboard shortcuts of the three
        // boxes.
        CHKListarSector[i] = new QCheckBox(QStringLiteral("Listar Sector &") + letra);
        CHKListarSector[i]->setObjectName(QStringLiteral("CHKListarSector%1").arg(i));
        enPorcentajes->addWidget(CHKListarSector[i], int(i) + 1, 3);
    }
    enPorcentajes->addWidget(CHKRechazados, 4, 3);
    enPorcentajes->addWidget(CHKPlanilla, 5, 3);

    auto *datos = new QWidget;
    auto *enDatos = new QGridLayout(datos);
    enDatos->addWidget(MarcoRango(QStringLiteral("Número de Artículo"), TXTCampo[0], TXTCampo[1]),
                       0, 0, 1, 2);
    enDatos->addWidget(MarcoRango(QStringLiteral("&Marca"), COMDesdeMarca, COMHastaMarca), 1, 0, 1,
                       2);
    enDatos->addWidget(Campos::MarcoEnFila(QStringLiteral("&Valorización"), {COMValorizacion}), 2,
                       0);
    enDatos->addWidget(
        Campos::MarcoEnFila(QStringLiteral("Ca&ntidad "), {COMCantidad, CHKListarBultos}), 2, 1);
    enDatos->addWidget(porcentajes, 3, 0, 1, 2);
    TABDatos->addTab(datos, QStringLiteral("Datos"));

    // What the last run came to: a row per sector, the totals and the rejected articles.
    auto *resumen = new QWidget;
    auto *enResumen = new QGridLayout(resumen);
    // The headings are read as UTF-8 because of the accent in one of them; the row names below are
    // plain ASCII, for which Latin-1 is enough.
    const char *const columnas[] = {"Valor", "% Elegido", "% Real", "% Artículo", "Cantidad"};
    for (int c = 0; c < 5; ++c)
        enResumen->addWidget(new QLabel(QString::fromUtf8(columnas[c])), 0, c + 1);
    const char *const filas[] = {"Sector A", "Sector B", "Sector C", "Totales", "Rechazados"};
    for (int f = 0; f < 5; ++f) {
        const std::size_t i = std::size_t(f);
        enResumen->addWidget(new QLabel(QLatin1String(filas[f])), f + 1, 0);
        LBLValor[i] = etiqueta(QStringLiteral("LBLValor%1").arg(f));
        LBLCantidad[i] = etiqueta(QStringLiteral("LBLCantidad%1").arg(f));
        enResumen->addWidget(LBLValor[i], f + 1, 1);
        enResumen->addWidget(LBLCantidad[i], f + 1, 5);
        // Only the sectors have percentages; the totals and the rejected articles show just a
        // value and a count.
        if (f < 3) {
            LBLPE[i] = etiqueta(QStringLiteral("LBLPE%1").arg(f));
            LBLPR[i] = etiqueta(QStringLiteral("LBLPR%1").arg(f));
            LBLPA[i] = etiqueta(QStringLiteral("LBLPA%1").arg(f));
            enResumen->addWidget(LBLPE[i], f + 1, 2);
            enResumen->addWidget(LBLPR[i], f + 1, 3);
            enResumen->addWidget(LBLPA[i], f + 1, 4);
        }
    }
    TABDatos->addTab(resumen, QStringLiteral("Planilla Resúmen"));
    auto *enPanel = new QVBoxLayout(m_panel);
    enPanel->setContentsMargins(0, 0, 0, 0);
    enPanel->addWidget(TABDatos);

    RutinasDorsel::CargoRangoTablas(*COMDesdeMarca, *COMHastaMarca, QStringLiteral("40"), 3);
    RutinasSarvel::CargoComboListas(*COMValorizacion);
    // The starting codes, D here and B for the quantity, are the defaults of the request itself.
    COMValorizacion->setValor(QStringLiteral("D"));
    RutinasSarvel::CargoComboDepositos(*COMCantidad);
    COMCantidad->setValor(QStringLiteral("B"));
    CorridaListado::PreparoCodigos(*this, *TXTCampo[0], *TXTCampo[1], CorridaListado::kArticulos,
                                   true);
    // Needs every label already created, as the pointers are used unchecked.
    BlanqueoLabels();
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMClasificacionABC::Aceptar);
}

// Keeps the two groups exclusive: a 70 typed for sector A by value disables the three article
// fields, and setting it back to 0 enables them again.
void FRMClasificacionABC::SigoPorcentajes()
{
    // Looks at the number and not at the text, so a typed 0 counts as nothing entered.
    const auto tecleado = [this](std::size_t desde) {
        for (std::size_t i = desde; i < desde + 3; ++i)
            if (TXTPorcentaje[i]->Valor() != 0)
                return true;
        return false;
    };
    const bool importes = tecleado(0), articulos = tecleado(3);
    for (std::size_t i = 0; i < 3; ++i) {
        TXTPorcentaje[i]->setEnabled(!articulos);
        TXTPorcentaje[i + 3]->setEnabled(!importes);
    }
}

void FRMClasificacionABC::BlanqueoLabels()
{
    for (const auto *grupo : {&LBLValor, &LBLCantidad})
        for (QLabel *l : *grupo)
            l->clear();
    for (const auto *grupo : {&LBLPE, &LBLPR, &LBLPA})
        for (QLabel *l : *grupo)
            l->clear();
}

// Expects a calculated summary; the caller checks that first.
void FRMClasificacionABC::MuestroResumen(const ClasificacionABC::Resumen &r)
{
    using ClasificacionABC::Resumen;
    for (std::size_t s = 0; s < 3; ++s) {
        const Resumen::Sector &sector = r.sectores[s];
        LBLValor[s]->setText(r.Valor(sector.valor));
        LBLPE[s]->setText(Resumen::Porcentaje(sector.elegido));
        LBLPR[s]->setText(Resumen::Porcentaje(sector.real));
        LBLPA[s]->setText(Resumen::Porcentaje(sector.realArticulos));
        LBLCantidad[s]->setText(Resumen::Cantidad(sector.cantidad));
    }
    LBLValor[3]->setText(r.Valor(r.total));
    LBLCantidad[3]->setText(Resumen::Cantidad(r.cantidad));
    LBLValor[4]->setText(r.Valor(r.rechazado));
    LBLCantidad[4]->setText(Resumen::Cantidad(r.rechazados));
}

// Takes a copy of the controls, so the run doesn't read them again. Both percentage groups are
// copied: when the articles' are in use, the value's are zeros, which is how the request tells
// that the articles' count.
ClasificacionABC::Pedido FRMClasificacionABC::Pedido() const
{
    // No selection gives an empty code. Padding is trimmed because a code's length matters: one
    // character is a fixed source, two a price list or a deposit.
    const auto elegido = [](const ComboMultiColumna &c) {
        return c.ListIndex() >= 0 ? c.Valor().trimmed() : QString();
    };
    const auto rotulo = [](const ComboMultiColumna &c) {
        return c.ListIndex() >= 0 ? c.Columna(c.ListIndex(), 0).trimmed() : QString();
    };
    // Inside this class the plain name is the method, so the type has to be qualified.
    ClasificacionABC::Pedido p;
    p.desdeArticulo = TXTCampo[0]->text();
    p.hastaArticulo = TXTCampo[1]->text();
    p.desdeMarca = elegido(*COMDesdeMarca);
    p.hastaMarca = elegido(*COMHastaMarca);
    p.precio = elegido(*COMValorizacion);
    p.etiquetaPrecio = rotulo(*COMValorizacion);
    p.cantidad = elegido(*COMCantidad);
    p.etiquetaCantidad = rotulo(*COMCantidad);
    p.bultos = CHKListarBultos->isChecked();
    for (std::size_t i = 0; i < 3; ++i) {
        p.importes[i] = TXTPorcentaje[i]->Valor();
        p.articulos[i] = TXTPorcentaje[i + 3]->Valor();
        p.listoSector[i] = CHKListarSector[i]->isChecked();
    }
    p.rechazados = CHKRechazados->isChecked();
    p.planilla = CHKPlanilla->isChecked();
    return p;
}

void FRMClasificacionABC::Aceptar()
{
    const ClasificacionABC::Pedido p = Pedido();
    // The group typed in is the one enabled: the value's unless the articles' closed it.
    const bool importes = TXTPorcentaje[0]->isEnabled();
    // The sum is compared as written with 2 decimals, so 33.33, 33.33 and 33.34 pass whatever the
    // binary rounding, while three times 33.33 gives 99.99 and stops here.
    if (!ClasificacionABC::SumaCien(importes ? p.importes : p.articulos)) {
        Dialogos::MsgBox(QStringLiteral("La suma de los porentajes debe ser 100."),
                         Dialogos::Icono::Informacion, windowTitle());
        // The first field of the open group, since a disabled one can't take the focus.
        RutinasGenerales::DoyFoco(TXTPorcentaje[importes ? 0 : 3]);
        return;
    }
    // Stays empty until Clasifico returns, which tells a run that never started from one that came
    // to nothing. The lambdas below hold it and the request by reference, so a run has to end
    // before this method does.
    std::optional<ClasificacionABC::Resumen> resumen;
    if (p.Imprime()) {
        // Asked before the labels are blanked: declining leaves the previous summary on view.
        if (!CorridaListado::PidoSalida(*this))
            return;
        BlanqueoLabels();
        CorridaListado::Listo(*this, m_corrida,
                              [&](RegistroListado &r, const std::function<bool()> &cancelo) {
                                  // Every line in the normal font.
                                  r.FuenteComprimida = r.FuenteNormal;
                                  r.TamanoComprimida = r.TamanoNormal;
                                  resumen = ClasificacionABC::Clasifico(&r, p, cancelo);
                              });
    } else {
        BlanqueoLabels();
        m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
            // A null listing means that only the figures are worked out. The confirmation is
            // wrapped in a function because Clasifico asks it before each article.
            resumen = ClasificacionABC::Clasifico(
                nullptr, p, [&] { return CorridaListado::Confirmo(*this, cancelacionPedida); });
        });
    }
    // An output that did not open ends the click.
    if (!resumen)
        return;
    // An interrupted run, or one without articles, leaves the labels blank instead of showing the
    // figures of an earlier run.
    if (resumen->calculado)
        MuestroResumen(*resumen);
    // The summary is tab 1 because the constructor adds it second; changing that order means
    // changing this index.
    TABDatos->setCurrentIndex(1);
}
