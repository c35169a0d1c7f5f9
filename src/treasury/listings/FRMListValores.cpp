/*
 * Builds the values listings window, keeps its fields in step with the listing chosen, and turns
 * them into the request that is printed. The constructor makes and wires the controls, then calls
 * Habilito, which runs again at each change of listing to enable, empty or limit fields. On
 * accept, Aceptar hands CorroFondos two callbacks: Controlo, which checks the fields and fills
 * m_pedido, and a printing one, which reads m_pedido, so the check has to come first. The pickers
 * opened from the fields leave their answer in the shared RutinasGenerales::ParametrosTexto, which
 * each handler reads as soon as the picker returns.
 */
#include "FRMListValores.h"

#include "CamposValores.h"
#include "CargaDatosGenerales.h"
#include "ClicDerecho.h"
#include "ConsultasFondos.h"
#include "ControlesFondos.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "HojasValores.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesOpciones.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <initializer_list>

namespace {

// The listings: each item's text, its code its place from 1.
const char *const kValores[] = {
    "Selección",
    "Listado por Código",
    "Listado por Fecha",
    "Proyección Financiera",
    "Listado por Vencimiento",
    " Listado por Clearing/Vto",
    " Listado por Orígen/Destino",
};
const char *const kEstados = "CDE0";
const char *const kClases = "CDT0";

// The tooltip and the text are the same for both buttons; only the object name tells them apart.
// With autoDefault off, Enter in a dialog does not press the button.
QPushButton *LupaValores(const char *nombre)
{
    auto *b = new QPushButton(QStringLiteral("...."));
    b->setObjectName(QLatin1String(nombre));
    b->setToolTip(QStringLiteral("Consulta Movimientos"));
    b->setAutoDefault(false);
    return b;
}

// The letter of the option chosen among `letras`.
QString LetraElegida(const ListaOpciones &o, const char *letras)
{
    // The index is held between the first and last letter, so a list with nothing chosen (-1)
    // gives the first one: with "CDE0", -1 and 0 give "C", 3 gives "0".
    const int i = std::clamp(o.ListIndex(), 0, int(qstrlen(letras)) - 1);
    return QString(QLatin1Char(letras[i]));
}

} // namespace

FRMListValores::FRMListValores(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListValores"),
                     QStringLiteral("Listados de Valores")),
      OPTListado(new ListaOpciones), OPTMoneda(RutinasGenerales::ListaDeOpciones(
                                         "OPTMoneda", {"Moneda Local", "Moneda Extranjera"})),
      TXTFechaD(RutinasGenerales::CampoFecha("TXTFechaD")),
      TXTFechaH(RutinasGenerales::CampoFecha("TXTFechaH")),
      TXTFecBase(RutinasGenerales::CampoFecha("TXTFecBase")),
      TXTImporte(RutinasGenerales::CampoTexto("TXTImporte", 16)),
      CHKDestino(new QCheckBox(QStringLiteral("D&estino"))),
      TXTHDesde(RutinasGenerales::CampoTexto("TXTHDesde", 20)),
      TXTHHasta(RutinasGenerales::CampoTexto("TXTHHasta", 20)),
      TXTCodD(RutinasGenerales::CampoTexto("TXTCodD", 2)),
      TXTCodH(RutinasGenerales::CampoTexto("TXTCodH", 2)), CMDLupCD(LupaValores("CMDLupCD")),
      CMDLupCH(LupaValores("CMDLupCH")), TXTSucD(RutinasGenerales::CampoTexto("TXTSucD", 4)),
      TXTOPD(RutinasGenerales::CampoTexto("TXTOPD", 8)),
      TXTSucH(RutinasGenerales::CampoTexto("TXTSucH", 4)),
      TXTOPH(RutinasGenerales::CampoTexto("TXTOPH", 8)),
      OPTCDE(RutinasGenerales::ListaDeOpciones("OPTCDE",
                                               {"Cartera", "Depositado", "Entregado", "Todos"})),
      OPTCDT(
          RutinasGenerales::ListaDeOpciones("OPTCDT", {"Cheque", "Documento", "Tarjeta", "Todos"})),
      SPNNivel(new QSpinBox), TXTClrD(RutinasGenerales::CampoTexto("TXTClrD", 2)),
      TXTClrH(RutinasGenerales::CampoTexto("TXTClrH", 2)),
      OPTHabCorr(RutinasGenerales::ListaDeOpciones("OPTHabCorr", {"Hábil", "Corrido"})),
      TXTFechaRef(RutinasGenerales::CampoFecha("TXTFechaRef")),
      TXTAnalisis(RutinasGenerales::CampoTexto("TXTAnalisis", 2)),
      TXTCasaD(RutinasGenerales::CampoTexto("TXTCasaD", 4)),
      TXTCasaH(RutinasGenerales::CampoTexto("TXTCasaH", 4)),
      CHKHasta(new QCheckBox(QStringLiteral("Cartera a &F.Hasta"))),
      CHKDetalle(new QCheckBox(QStringLiteral("Clea&ring")))
{
    // The items go in the order of kValores, since Listado() takes the position as the listing's
    // code. The change signal is connected only at the end of the constructor, so choosing the
    // first item here does not reach Habilito before the frames exist.
    OPTListado->setObjectName(QStringLiteral("OPTListado"));
    for (const char *texto : kValores)
        OPTListado->AddItem(QString::fromUtf8(texto));
    OPTListado->setListIndex(0);
    CHKDestino->setObjectName(QStringLiteral("CHKDestino"));
    CHKHasta->setObjectName(QStringLiteral("CHKHasta"));
    CHKHasta->setToolTip(QStringLiteral("Valores en Cartera a la Fecha Hasta "));
    CHKDetalle->setObjectName(QStringLiteral("CHKDetalle"));
    SPNNivel->setObjectName(QStringLiteral("SPNNivel"));
    // The widest range of levels; Habilito lowers the maximum to 3 for the listings that have one
    // level less.
    SPNNivel->setRange(1, 4);
    SPNNivel->setValue(1);
    // This starting amount does not pass Controlo, which wants more than zero, so the "Selección"
    // listing cannot run until the user types one.
    TXTImporte->setText(QStringLiteral("0.00"));
    // The selection's frame is narrow: its date and amount keep room for all of them.
    TXTFecBase->setMinimumWidth(
        TXTFecBase->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
    TXTImporte->setMinimumWidth(
        TXTImporte->fontMetrics().horizontalAdvance(QStringLiteral("000000000.00")));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_cancelar->setProperty("Tag", QStringLiteral("EXIT"));

    // The titles and labels hold accented letters in UTF-8, which is why both helpers convert with
    // fromUtf8.
    const auto rotulado = [](const char *texto, QWidget *control) {
        return RutinasGenerales::Rotulo(QString::fromUtf8(texto), control);
    };
    const auto marco = [](const char *titulo, std::initializer_list<QWidget *> controles) {
        return Campos::MarcoEnFila(QString::fromUtf8(titulo), controles);
    };
    // The frames that Habilito switches are kept in members and have to be assigned before it is
    // first called. Those of the listings, the currency and the two option lists are not kept:
    // OPTCDE and OPTCDT are enabled through the lists themselves.
    FRAFecha = marco("Fecha", {rotulado("&Desde", TXTFechaD), TXTFechaD,
                               rotulado("&Hasta", TXTFechaH), TXTFechaH});
    FRASeleccion = marco("Selección", {rotulado("Fecha &Base", TXTFecBase), TXTFecBase,
                                       rotulado("&Importe", TXTImporte), TXTImporte});
    FRAOrigen = marco("Orígen/Destino", {CHKDestino, rotulado("&Desde", TXTHDesde), TXTHDesde,
                                         rotulado("&Hasta", TXTHHasta), TXTHHasta});
    FRACodigo = marco("Código", {rotulado("&Desde", TXTCodD), TXTCodD, CMDLupCD,
                                 rotulado("&Hasta", TXTCodH), TXTCodH, CMDLupCH});
    FRANumero = marco("Número", {TXTSucD, TXTOPD, TXTSucH, TXTOPH});
    FRAClearing = marco(
        "Clearing", {rotulado("&Desde", TXTClrD), TXTClrD, rotulado("&Hasta", TXTClrH), TXTClrH});
    FRASucursal = marco("Sucursal", {rotulado("&Desde", TXTCasaD), TXTCasaD,
                                     rotulado("&Hasta", TXTCasaH), TXTCasaH});
    FRAProyeccion = marco("Proyección", {rotulado("&Hab./Corr.", OPTHabCorr), OPTHabCorr,
                                         rotulado("&Fecha Refer.", TXTFechaRef), TXTFechaRef,
                                         rotulado("T&ipo Análisis", TXTAnalisis), TXTAnalisis});
    FRANivel = marco("&Nivel", {SPNNivel});
    // The grid belongs to m_panel, so adding a frame also makes the panel its parent and owner.
    // The listings take rows 0 to 3 of the first column, beside the frames of the ranges.
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(marco("&Listados", {OPTListado}), 0, 0, 4, 1);
    enPanel->addWidget(FRAFecha, 0, 1);
    enPanel->addWidget(FRASeleccion, 0, 2);
    enPanel->addWidget(FRAOrigen, 1, 1, 1, 2);
    enPanel->addWidget(FRACodigo, 2, 1);
    enPanel->addWidget(FRANumero, 2, 2);
    enPanel->addWidget(FRASucursal, 3, 1);
    enPanel->addWidget(FRAClearing, 3, 2);
    enPanel->addWidget(marco("&Moneda", {OPTMoneda}), 4, 0);
    enPanel->addWidget(marco("Car&t./Dep./Entr.", {OPTCDE}), 4, 1);
    enPanel->addWidget(marco("Ch./Doc./&Tarj.", {OPTCDT}), 4, 2);
    enPanel->addWidget(FRANivel, 5, 0);
    enPanel->addWidget(FRAProyeccion, 5, 1, 1, 2);
    auto *marcas = new QGridLayout;
    marcas->addWidget(CHKHasta, 0, 0);
    marcas->addWidget(CHKDetalle, 0, 1);
    enPanel->addLayout(marcas, 6, 1, 1, 2);

    RutinasGenerales::InicializoFormulario(this);
    RutinasSarvel::CargoDatosGenerales();

    CamposValores::PreparoFechas(*this, {TXTFechaD, TXTFechaH, TXTFecBase, TXTFechaRef}, TXTFechaD,
                                 TXTFechaH, m_cancelar);
    AlClicDerecho(TXTImporte, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    CamposValores::PreparoTabla(*this, *TXTCodD, "SI341", 2, 18);
    CamposValores::PreparoTabla(*this, *TXTCodH, "SI341", 2, 18);
    CamposValores::PreparoAnalisis(*this, *TXTAnalisis);
    // The origin and destination of a value are names: the party chosen gives its name.
    for (QLineEdit *campo : {TXTHDesde, TXTHHasta})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            // The tick is read at the moment of the click, so the same field looks up "P" or "C"
            // as CHKDestino stands then. Names already typed are not changed when the tick
            // changes.
            const QString tipo =
                CHKDestino->isChecked() ? QStringLiteral("P") : QStringLiteral("C");
            if (RutinasPemrin::ConsultoGeneral(*campo, tipo)) {
                campo->setText(RutinasGenerales::ParametrosTexto[0].trimmed().left(20));
                RutinasGenerales::PasoSiguienteControl(this);
            }
        });
    // The branch and the number identify a value together, so a click on either field fills both
    // of its end of the range: from TXTOPD, ParametrosTexto[1] goes to TXTSucD and [2] to TXTOPD.
    // When nothing is chosen both keep their text.
    for (QLineEdit *campo : {TXTSucD, TXTOPD, TXTSucH, TXTOPH})
        AlClicDerecho(campo, [this, campo](Qt::KeyboardModifiers) {
            if (!ConsultoValor(campo))
                return;
            const bool desde = campo == TXTSucD || campo == TXTOPD;
            (desde ? TXTSucD : TXTSucH)->setText(RutinasGenerales::ParametrosTexto[1].trimmed());
            (desde ? TXTOPD : TXTOPH)->setText(RutinasGenerales::ParametrosTexto[2].trimmed());
            RutinasGenerales::PasoSiguienteControl(this);
        });
    // These buttons open the same values picker but take only the code, ParametrosTexto[0]. With
    // nothing chosen the focus goes back to the code field instead of moving on.
    for (const auto &lupa : {std::pair{CMDLupCD, TXTCodD}, std::pair{CMDLupCH, TXTCodH}})
        connect(lupa.first, &QPushButton::clicked, this, [this, campo = lupa.second] {
            if (ConsultoValor(campo)) {
                campo->setText(RutinasGenerales::ParametrosTexto[0].trimmed());
                RutinasGenerales::PasoSiguienteControl(this);
            } else {
                RutinasGenerales::DoyFoco(campo);
            }
        });
    // The lower and upper fields given to CopioDesde, pair by pair. The branches TXTCasaD and
    // TXTCasaH are not in the list.
    const std::pair<QLineEdit *, QLineEdit *> copias[] = {{TXTCodD, TXTCodH},
                                                          {TXTSucD, TXTSucH},
                                                          {TXTOPD, TXTOPH},
                                                          {TXTClrD, TXTClrH},
                                                          {TXTHDesde, TXTHHasta}};
    for (const auto &[desde, hasta] : copias)
        CorridaListado::CopioDesde(*this, *desde, *hasta);
    connect(CHKHasta, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado)
            OPTCDE->setListIndex(3);
    });
    connect(OPTListado, &ListaOpciones::Cambio, this, &FRMListValores::Habilito);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListValores::Aceptar);
    // No signal has been handled for the listing set above, so this call gives the window its
    // first state, that of listing 1.
    Habilito();
    m_aceptar->setEnabled(true);
}

int FRMListValores::Listado() const
{
    // From the position, counted from 0, to the code, counted from 1. The clamp makes nothing
    // chosen (-1) listing 1, and keeps `kValores[Listado() - 1]` within the array for the callers.
    return std::clamp(OPTListado->ListIndex(), 0, int(std::size(kValores)) - 1) + 1;
}

QString FRMListValores::Moneda() const
{
    // "O" can come out only while MonedaOrigen has the third item in the list.
    return LetraElegida(*OPTMoneda, "LEO");
}

QString FRMListValores::Titulo() const
{
    // A request with just the three fields set here, taken from the controls and not from
    // m_pedido, so that Controlo can title its messages before the full request exists.
    ListadosValores::Pedido p;
    p.listado = Listado();
    p.item = QString::fromUtf8(kValores[p.listado - 1]);
    p.destino = CHKDestino->isChecked();
    return ListadosValores::Titulo(p);
}

void FRMListValores::MonedaOrigen(bool ofrecida)
{
    // Three items mean that the origin currency is already offered. When the list is as wanted it
    // is left alone, which spares rebuilding it at each change of listing.
    if ((OPTMoneda->ListCount() == 3) == ofrecida)
        return;
    const int elegida = OPTMoneda->ListIndex();
    OPTMoneda->Clear();
    OPTMoneda->AddItem(QStringLiteral("Moneda Local"));
    OPTMoneda->AddItem(QStringLiteral("Moneda Extranjera"));
    if (ofrecida)
        OPTMoneda->AddItem(QStringLiteral("Moneda Origen"));
    // The choice survives the rebuild if its place still exists. With "Moneda Origen" chosen (2)
    // and the list cut to two items, 2 < 2 fails and it falls back to 0, local currency; nothing
    // chosen (-1) also becomes 0.
    OPTMoneda->setListIndex(elegida < OPTMoneda->ListCount() ? std::max(0, elegida) : 0);
}

// Applies the rules of the chosen listing, all from its code of 1 to 7. A new listing needs its
// code added to the conditions below as well as its text in kValores.
void FRMListValores::Habilito()
{
    const int l = Listado();
    const auto en = [l](std::initializer_list<int> listados) {
        return std::find(listados.begin(), listados.end(), l) != listados.end();
    };
    // Disabling through this helper also empties the texts, because Controlo copies the fields
    // without asking whether their frame is enabled. A code typed for listing 3 is therefore gone
    // after passing through listing 1. Frames disabled directly keep their contents.
    const auto habilito = [](QGroupBox *marco, bool habilitado,
                             std::initializer_list<QLineEdit *> textos) {
        marco->setEnabled(habilitado);
        if (!habilitado)
            for (QLineEdit *t : textos)
                t->clear();
    };
    FRASeleccion->setEnabled(l == 1);
    FRAFecha->setEnabled(en({1, 3, 5, 6, 7}));
    // Every listing but the first, "Selección", takes the filters by party, code, level, state and
    // kind.
    const bool valores = l >= 2;
    FRAOrigen->setEnabled(valores);
    habilito(FRACodigo, valores, {TXTCodD, TXTCodH});
    FRANivel->setEnabled(valores);
    OPTCDE->setEnabled(valores);
    OPTCDT->setEnabled(valores);
    // The number range belongs to listing 2 alone, which is also the one that takes no branch
    // range.
    habilito(FRANumero, l == 2, {TXTSucD, TXTOPD, TXTSucH, TXTOPH});
    FRAClearing->setEnabled(l == 6);
    FRAProyeccion->setEnabled(l == 4);
    habilito(FRASucursal, l != 2, {TXTCasaD, TXTCasaH});
    CHKDetalle->setEnabled(l == 4 || l == 5);
    CHKHasta->setEnabled(l == 3);
    // Cleared and not just disabled, since Controlo reads this tick without looking at whether the
    // box is enabled.
    if (l != 3)
        CHKHasta->setChecked(false);
    // QSpinBox pulls its value down with the maximum: level 4 in listing 3 becomes 3 on moving to
    // listing 2, and stays 3 on going back.
    SPNNivel->setMaximum(l == 2 || l == 4 ? 3 : 4);
    // Listings 1 and 4 work in local or foreign currency only. If the origin currency was chosen,
    // moving to one of them returns the choice to local.
    MonedaOrigen(l != 1 && l != 4);
}

bool FRMListValores::ConsultoValor(QWidget *control)
{
    const QString estado = LetraElegida(*OPTCDE, kEstados);
    const QString clase = LetraElegida(*OPTCDT, kClases);
    const auto lista = [](const QString &letra, const char *todas) {
        return letra == QLatin1String("0") ? QString::fromLatin1(todas)
                                           : letra + QStringLiteral("zz");
    };
    RutinasPemrin::ConsultoValores(control, lista(estado, "CDE"), lista(clase, "CDT"));
    return Encontrado;
}

// Checks the fields and, only if all is well, replaces m_pedido; a refusal at any step leaves the
// former request as it was. The request is put together in a local copy for that reason.
bool FRMListValores::Controlo()
{
    // The period is checked for all the listings, before anything particular to one of them.
    const auto periodo = CamposValores::Periodo(*TXTFechaD, *TXTFechaH, Titulo());
    if (!periodo)
        return false;
    ListadosValores::Pedido p;
    p.listado = Listado();
    p.item = QString::fromUtf8(kValores[p.listado - 1]);
    p.moneda = Moneda();
    p.desde = periodo->first;
    p.hasta = periodo->second;
    if (p.listado == 1) {
        p.base = TXTFecBase->Valor();
        bool numero = false;
        // A decimal comma is accepted: "1234,50" is read as 1234.5. With a thousands point as
        // well, "1.234,50" becomes "1.234.50", which is no number, and the message below is shown.
        p.importe = TXTImporte->text().trimmed().replace(u',', u'.').toDouble(&numero);
        if (!numero || p.importe <= 0 || !p.base.isValid()) {
            CamposValores::Aviso(QStringLiteral("Importe o Fecha Base Inválidos"), Titulo(),
                                 TXTImporte);
            return false;
        }
    }
    // Only the projection reads these three; for the other listings they keep the defaults of the
    // request.
    if (p.listado == 4) {
        if (!CamposValores::ControloProyeccion(*TXTFechaRef, *TXTAnalisis, Titulo()))
            return false;
        p.referencia = TXTFechaRef->Valor();
        p.analisis = TXTAnalisis->text();
        p.habiles = OPTHabCorr->ListIndex() == 0;
    }
    p.destino = CHKDestino->isChecked();
    p.origenDesde = TXTHDesde->text();
    p.origenHasta = TXTHHasta->text();
    p.codDesde = TXTCodD->text();
    p.codHasta = TXTCodH->text();
    p.sucDesde = TXTSucD->text();
    p.nroDesde = TXTOPD->text();
    p.sucHasta = TXTSucH->text();
    p.nroHasta = TXTOPH->text();
    p.casaDesde = TXTCasaD->text();
    p.casaHasta = TXTCasaH->text();
    p.estado = LetraElegida(*OPTCDE, kEstados);
    p.clase = LetraElegida(*OPTCDT, kClases);
    p.nivel = SPNNivel->value();
    p.clearingDesde = TXTClrD->text();
    p.clearingHasta = TXTClrH->text();
    p.carteraHasta = CHKHasta->isChecked();
    // Unlike CHKHasta, this box keeps its tick when disabled, so the tick counts only while
    // listing 4 or 5 has it enabled.
    p.clearing = CHKDetalle->isEnabled() && CHKDetalle->isChecked();
    m_pedido = p;
    return true;
}

void FRMListValores::Aceptar()
{
    // Title and currency are taken before CorroFondos starts. The printing callback uses m_pedido
    // by reference to this window, which has to outlive the run.
    const QString titulo = Titulo();
    CorroFondos(
        titulo, QStringLiteral("Listados"), Moneda(), [this] { return Controlo(); },
        [this](RegistroListado &r, const CorridaListado::ValoresFondos &,
               const std::function<bool()> &interrumpo) {
            ListadosValores::Imprimo(r, m_pedido, interrumpo);
        });
}
