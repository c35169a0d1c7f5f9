/*
 * Collects the filters and layout choices of the withholdings listing and runs
 * ListadoRetenciones::Imprimo with them. The type drives the window: CambioTipo enables the codes,
 * the condition and the jurisdiction according to it. Pedido turns the controls into a request,
 * with the option lists reduced to one-letter codes by position, and Aceptar passes that request
 * to CorridaListado::Corro. The dates start at the suppliers' entry period, and a double click on
 * either one brings its starting value back.
 */
#include "FRMListadoRetenciones.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

// The order of the texts in the two option lists is a contract with Pedido, which maps their
// indexes 0, 1 and 2 to the letters of "TCS" and "SPM". Adding or moving an option means changing
// those strings as well.
FRMListadoRetenciones::FRMListadoRetenciones(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadoRetenciones"),
                     QStringLiteral("Listado Retenciones")),
      COMTipo(new ComboMultiColumna), TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha),
      COMSucursal(new ComboMultiColumna), COMJurisdiccion(new ComboMultiColumna),
      TXTCodigos(new QLineEdit),
      OPTCondicion(RutinasGenerales::ListaDeOpciones(
          "OPTCondicion", {"Con y Sin Retención", "Con Retención", "Sin Retención"})),
      SPNNivel(new QSpinBox), OPTSalto(RutinasGenerales::ListaDeOpciones(
                                  "OPTSalto", {"Sin Salto", "Por Proveedor", "Por Mes"}))
{
    for (int i = 0; i < 2; ++i) {
        TXTCampo[i] = new QLineEdit;
        TXTCampo[i]->setObjectName(QStringLiteral("TXTCampo") + QString::number(i));
    }
    COMTipo->setObjectName(QStringLiteral("COMTipo"));
    TXTDesdeFecha->setObjectName(QStringLiteral("TXTDesdeFecha"));
    TXTHastaFecha->setObjectName(QStringLiteral("TXTHastaFecha"));
    COMSucursal->setObjectName(QStringLiteral("COMSucursal"));
    COMJurisdiccion->setObjectName(QStringLiteral("COMJurisdiccion"));
    TXTCodigos->setObjectName(QStringLiteral("TXTCodigos"));
    SPNNivel->setObjectName(QStringLiteral("SPNNivel"));
    // A new spin box holds 0, so setting this range also moves it to 1, the level the window opens
    // with.
    SPNNivel->setRange(1, 4);

    const auto rotulado = [](const char *texto, QWidget *control) {
        return RutinasGenerales::Rotulo(QString::fromUtf8(texto), control);
    };
    FRAJurisdiccion = Campos::MarcoEnFila(QStringLiteral("&Jurisdicción"), {COMJurisdiccion});
    FRACodigos = Campos::MarcoEnFila(QStringLiteral("Códigos &Retenciones"), {TXTCodigos});
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Tipo de Retención"), {COMTipo}), 0, 0);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Sucursal"), {COMSucursal}), 0, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("Fecha"),
                                           {rotulado("&Desde", TXTDesdeFecha), TXTDesdeFecha,
                                            rotulado("&Hasta", TXTHastaFecha), TXTHastaFecha}),
                       1, 0, 1, 2);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("Número de Proveedor"),
                                           {rotulado("&Desde", TXTCampo[0]), TXTCampo[0],
                                            rotulado("&Hasta", TXTCampo[1]), TXTCampo[1]}),
                       2, 0, 1, 2);
    enPanel->addWidget(FRAJurisdiccion, 3, 0);
    enPanel->addWidget(FRACodigos, 3, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("C&ondición Listado"), {OPTCondicion}), 4,
                       0);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Salto de Hoja"), {OPTSalto}), 4, 1);
    enPanel->addWidget(Campos::MarcoEnFila(QStringLiteral("&Nivel de Información"), {SPNNivel}), 5,
                       0);

    RutinasGenerales::InicializoFormulario(this);
    // The type combo is filled before its first row is selected, and both happen before the signal
    // is connected, so CambioTipo does not run until it is called below.
    RutinasDorsel::CargoComboTiposRetencion(*COMTipo, false);
    COMTipo->setListIndex(0);
    RutinasDorsel::CargoComboTablas(*COMSucursal, QStringLiteral("26"), 4, 20,
                                    QStringLiteral("NFE"));
    // This extra row has nothing before the semicolon and is added after the table's own rows. It
    // is then found by its text, so its position does not matter, and becomes the starting choice.
    COMSucursal->AddItem(QStringLiteral(";Todas"));
    COMSucursal->setListIndex(COMSucursal->findText(QStringLiteral("Todas"), Qt::MatchContains));
    RutinasDorsel::CargoComboJurisdicciones(*COMJurisdiccion, false, false, false);
    // Row 0 exists only if some jurisdiction was loaded.
    if (COMJurisdiccion->ListCount() > 0)
        COMJurisdiccion->setListIndex(0);
    // Hiding the frame for country "P" does not empty the combo, and Pedido goes on reading it.
    FRAJurisdiccion->setVisible(DatosGenerales.PAIS != u"P");
    TXTDesdeFecha->setValor(DatosGenerales.PeriodoProveedores.IngresoDesde);
    TXTHastaFecha->setValor(DatosGenerales.PeriodoProveedores.IngresoHasta);
    // Without this filter the double clicks on the two dates would not reach eventFilter below.
    for (EditFecha *f : {TXTDesdeFecha, TXTHastaFecha})
        f->installEventFilter(this);
    CorridaListado::CopioDesde(*this, *TXTCampo[0], *TXTCampo[1]);
    // Sets the enabled state for the type selected above; from here on the signal does it at each
    // change.
    CambioTipo();

    connect(COMTipo, &QComboBox::currentIndexChanged, this, &FRMListadoRetenciones::CambioTipo);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadoRetenciones::Aceptar);
}

void FRMListadoRetenciones::CambioTipo()
{
    const QString tipo = COMTipo->Valor().trimmed();
    // Choosing "G" puts the condition back to "Con y Sin Retención", though the user can change it
    // afterwards. Other types leave the condition as it was.
    if (tipo == u"G")
        OPTCondicion->setListIndex(0);
    // Worked through by type: "B" enables codes and jurisdiction, "G" and "S" enable codes and
    // condition, and any other type leaves all three disabled.
    FRACodigos->setEnabled(tipo == u"B" || tipo == u"G" || tipo == u"S");
    OPTCondicion->setEnabled(tipo == u"G" || tipo == u"S");
    FRAJurisdiccion->setEnabled(tipo == u"B");
}

// Reads each control whether or not it is enabled, so the request can carry values from frames
// that the current type disables.
ListadoRetenciones::Pedido FRMListadoRetenciones::Pedido() const
{
    ListadoRetenciones::Pedido p;
    p.tipo = COMTipo->Valor().trimmed();
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    p.desdeProveedor = TXTCampo[0]->text().trimmed();
    p.hastaProveedor = TXTCampo[1]->text().trimmed();
    p.sucursal = COMSucursal->Valor().trimmed();
    p.jurisdiccion = COMJurisdiccion->Valor().trimmed();
    // Passed exactly as typed; unlike the other text filters, it is not trimmed here.
    p.codigos = TXTCodigos->text();
    // The clamp keeps the index valid for at(): 2 gives "S", while a list reporting -1 would count
    // as 0 and give "T". The page break below works the same way, where 2 gives "M".
    p.condicion = QString(QStringLiteral("TCS").at(std::clamp(OPTCondicion->ListIndex(), 0, 2)));
    p.nivel = SPNNivel->value();
    p.salto = QString(QStringLiteral("SPM").at(std::clamp(OPTSalto->ListIndex(), 0, 2)));
    return p;
}

void FRMListadoRetenciones::Aceptar()
{
    // The request is fixed at the click, before Corro starts, so later changes in the controls do
    // not alter what is printed.
    const ListadoRetenciones::Pedido p = Pedido();
    CorridaListado::Corro(*this, *TXTDesdeFecha, *TXTHastaFecha, m_corrida,
                          CorridaListado::DelPedido(&ListadoRetenciones::Imprimo, p));
}

bool FRMListadoRetenciones::eventFilter(QObject *objeto, QEvent *evento)
{
    // Everything except a double click goes to the base class, as does a double click on any
    // object other than the two dates, so the base window's own handling is kept.
    if (evento->type() != QEvent::MouseButtonDblClick)
        return VentanaListado::eventFilter(objeto, evento);
    if (objeto == TXTDesdeFecha)
        TXTDesdeFecha->setValor(DatosGenerales.PeriodoProveedores.IngresoDesde);
    else if (objeto == TXTHastaFecha)
        TXTHastaFecha->setValor(DatosGenerales.PeriodoProveedores.IngresoHasta);
    else
        return VentanaListado::eventFilter(objeto, evento);
    // Reached only after one of the dates was restored: the focus moves on, and returning true
    // stops the field from handling the double click too.
    RutinasGenerales::PasoSiguienteControl(this);
    return true;
}
