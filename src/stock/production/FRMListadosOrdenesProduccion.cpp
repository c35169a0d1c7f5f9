/*
 * Gathers the ranges and options of the production order listings into a request and runs the
 * listing with it. The constructor builds the fields, connects them and applies the state of the
 * first kind; a change of kind runs CambioTipo and then the rule of the closing date, which
 * depends on what CambioTipo enabled. Aceptar hands the shared run two callbacks: one prints what
 * Pedido reads from the fields, the other is Controlo, which can stop the run. Controlo also
 * leaves the month's index in m_indiceCierre, and Pedido takes it from there.
 */
#include "FRMListadosOrdenesProduccion.h"

#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "RutinasDorselListas.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "ValorizacionProduccion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

namespace LOP = ListadoOrdenesProduccion;

// The production order lookup answers the number chosen whatever the kind asked.
const CorridaListado::ClaseDeCodigo kConsultaOrdenes{QString(),
                                                     QStringLiteral("FRMConsultaOrdProd")};

// An option list of the entries given, the first chosen.
ListaOpciones *listaDeOpciones(std::initializer_list<const char *> textos)
{
    auto *o = new ListaOpciones;
    for (const char *t : textos)
        o->AddItem(QString::fromUtf8(t));
    o->setListIndex(0);
    return o;
}

// Entries are added as "text;code": the semicolon splits the columns, the text is the one shown,
// and Valor() answers the code. tipo() and valorizacion() rely on this.
ComboMultiColumna *comboDeCodigos()
{
    auto *c = new ComboMultiColumna;
    c->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    c->setColumnasVisibles(1);
    return c;
}

} // namespace

FRMListadosOrdenesProduccion::FRMListadosOrdenesProduccion(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListadosOrdenesProduccion"), LOP::kTitulo),
      COMTipo(comboDeCodigos()), TXTDesdeFecha(new EditFecha), TXTHastaFecha(new EditFecha),
      CHKFecha(new QCheckBox(QStringLiteral("&Fecha Terminación"))), SPNNivel(new QSpinBox),
      COMValorizacion(comboDeCodigos()), TXTFechaCierre(new EditFecha),
      OPTCondicion(listaDeOpciones({"Abiertas", "Cerradas", "Ambas"})),
      OPTOrden(listaDeOpciones({"A Producir", "Producida"})),
      OPTCantidades(listaDeOpciones({"Acumulada", "Parcial"})), LSTDepositos(new ListaDeSeleccion)
{
    // Two ranges share the array: 0 and 1 are the order numbers, of up to 8 characters, 2 and 3
    // the article codes, of up to 20.
    for (std::size_t i = 0; i < TXTCampo.size(); ++i) {
        TXTCampo[i] = new QLineEdit;
        TXTCampo[i]->setObjectName(QStringLiteral("TXTCampo%1").arg(i));
        TXTCampo[i]->setMaxLength(i < 2 ? 8 : 20);
    }
    const std::pair<QWidget *, const char *> nombres[] = {{COMTipo, "COMTipo"},
                                                          {TXTDesdeFecha, "TXTDesdeFecha"},
                                                          {TXTHastaFecha, "TXTHastaFecha"},
                                                          {CHKFecha, "CHKFecha"},
                                                          {SPNNivel, "SPNNivel"},
                                                          {COMValorizacion, "COMValorizacion"},
                                                          {TXTFechaCierre, "TXTFechaCierre"},
                                                          {OPTCondicion, "OPTCondicion"},
                                                          {OPTOrden, "OPTOrden"},
                                                          {OPTCantidades, "OPTCantidades"},
                                                          {LSTDepositos, "LSTDepositos"}};
    for (const auto &[control, nombre] : nombres)
        control->setObjectName(QLatin1String(nombre));
    // The loop walks the enumeration by value, so the kinds from Numero to Disponibilidad have to
    // stay consecutive. The number after the semicolon is what tipo() turns back into the kind.
    for (int t = int(LOP::Tipo::Numero); t <= int(LOP::Tipo::Disponibilidad); ++t)
        COMTipo->AddItem(LOP::Caption(LOP::Tipo(t)) + u';' + QString::number(t));
    COMTipo->setListIndex(0);
    for (const QString &v : ValorizacionProduccion::Bases())
        COMValorizacion->AddItem(v);
    RutinasSarvel::CargoComboListas(*COMValorizacion);
    // Chosen once the combo is filled with the bases and then the price lists; CambioTipo comes
    // back to this same entry for the kind by product.
    COMValorizacion->setListIndex(0);
    SPNNivel->setRange(1, 4);
    SPNNivel->setValue(1);
    // A click on a deposit switches that row alone and leaves the others as they were.
    LSTDepositos->setSelectionMode(QAbstractItemView::MultiSelection);

    const auto marco = [](const QString &titulo, std::initializer_list<QWidget *> controles) {
        return Campos::MarcoEnFila(titulo, controles);
    };
    // This box and the next two are kept as members because CambioTipo enables or retitles them
    // when the kind changes.
    FRAArticulo = MarcoRango(QStringLiteral("Producto"), TXTCampo[2], TXTCampo[3]);
    FRAValorizacion = marco(
        QStringLiteral("&Valorización"),
        {COMValorizacion, RutinasGenerales::Rotulo(QStringLiteral("&Fecha Cierre"), TXTFechaCierre),
         TXTFechaCierre});
    FRADepositos = marco(QStringLiteral("Depósitos"), {LSTDepositos});
    FRAArticulo->setObjectName(QStringLiteral("FRAArticulo"));
    FRAValorizacion->setObjectName(QStringLiteral("FRAValorizacion"));
    FRADepositos->setObjectName(QStringLiteral("FRADepositos"));
    auto *enPanel = new QGridLayout(m_panel);
    enPanel->addWidget(marco(QStringLiteral("&Tipo de Listado"), {COMTipo}), 0, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Número"), TXTCampo[0], TXTCampo[1]), 1, 0);
    enPanel->addWidget(FRAArticulo, 2, 0);
    enPanel->addWidget(MarcoRango(QStringLiteral("Fecha"), TXTDesdeFecha, TXTHastaFecha), 3, 0);
    enPanel->addWidget(
        marco({}, {CHKFecha,
                   RutinasGenerales::Rotulo(QStringLiteral("&Nivel de Información"), SPNNivel),
                   SPNNivel}),
        4, 0);
    enPanel->addWidget(FRAValorizacion, 5, 0);
    enPanel->addWidget(marco(QStringLiteral("&Opciones"), {OPTCondicion}), 0, 1);
    enPanel->addWidget(marco(QStringLiteral("Ca&ntidad Orden de Producción"), {OPTOrden}), 1, 1);
    enPanel->addWidget(marco(QStringLiteral("Ca&ntidades"), {OPTCantidades}), 2, 1);
    // Spans rows 3 to 5 of the second column, beside the dates, the level and the valuation.
    enPanel->addWidget(FRADepositos, 3, 1, 3, 1);
    RutinasGenerales::InicializoFormulario(this);

    RutinasSarvel::CargoListaDepositos(*LSTDepositos, QStringLiteral("DCPR"), true);
    AlClicDerecho(LSTDepositos, [this](Qt::KeyboardModifiers) {
        RutinasDorsel::AlternoSeleccionLista(*LSTDepositos);
    });
    CorridaListado::CopioDesde(*this, *TXTCampo[0], *TXTCampo[1]);
    // The lambda copies the pointer, since the loop variable is gone by the time of the click.
    for (QLineEdit *numero : {TXTCampo[0], TXTCampo[1]})
        AlClicDerecho(numero, [this, numero](Qt::KeyboardModifiers) {
            CorridaListado::ConsultoCodigo(*this, *numero, kConsultaOrdenes);
        });
    CorridaListado::PreparoCodigos(*this, *TXTCampo[2], *TXTCampo[3], CorridaListado::kArticulos,
                                   true);
    CorridaListado::PreparoPeriodo(*this, *TXTDesdeFecha, *TXTHastaFecha, m_cancelar,
                                   DatosGenerales.PeriodoStock);
    // The closing month's date tells an invalid date under a title of its own.
    RutinasGenerales::PreparoFecha(*this, *TXTFechaCierre, m_cancelar, Dialogos::Icono::Exclamacion,
                                   {}, RutinasGenerales::AlInvalidar::SeQueda,
                                   {.titulo = QStringLiteral("Ingreso de Fecha")});
    TXTFechaCierre->setValor(QDate::currentDate());
    // The closing date is open under valuation "G" in a kind that takes a valuation. It reads the
    // state of FRAValorizacion, so it has to run after CambioTipo has set it.
    const auto porValorizacion = [this] {
        TXTFechaCierre->setEnabled(FRAValorizacion->isEnabled() &&
                                   valorizacion() == QLatin1String("G"));
    };
    connect(COMValorizacion, &QComboBox::currentIndexChanged, this, porValorizacion);
    connect(COMTipo, &QComboBox::currentIndexChanged, this, [this, porValorizacion] {
        CambioTipo();
        porValorizacion();
    });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListadosOrdenesProduccion::Aceptar);
    // The first entries were chosen before the signals were connected, so both rules are run once
    // by hand to bring the fields in line with the first kind.
    CambioTipo();
    porValorizacion();
}

LOP::Tipo FRMListadosOrdenesProduccion::tipo() const
{
    // The value is the number stored after the semicolon; text that is no number would give 0.
    return static_cast<LOP::Tipo>(COMTipo->Valor().trimmed().toInt());
}

QString FRMListadosOrdenesProduccion::valorizacion() const
{
    return COMValorizacion->Valor().trimmed();
}

void FRMListadosOrdenesProduccion::CambioTipo()
{
    const LOP::Tipo t = tipo();
    // Disabling a box disables the controls inside it, so the combo and the closing date go with
    // it.
    FRAValorizacion->setEnabled(LOP::Valorizado(t));
    FRADepositos->setEnabled(t == LOP::Tipo::Disponibilidad);
    OPTCondicion->setEnabled(LOP::ConOpciones(t));
    OPTOrden->setEnabled(LOP::ConOpciones(t));
    OPTCantidades->setEnabled(LOP::Valorizado(t));
    // The kind by emission date lists by the emission date alone.
    CHKFecha->setEnabled(t != LOP::Tipo::Emision);
    // The mark is removed as well as disabled, so it does not come back when another kind is
    // chosen.
    if (t == LOP::Tipo::Emision)
        CHKFecha->setChecked(false);
    // The listing by product starts from accumulated quantities and the first valuation. Both stay
    // open to change afterwards if the kind is valued.
    if (t == LOP::Tipo::Producto) {
        OPTCantidades->setListIndex(0);
        COMValorizacion->setListIndex(0);
    }
    FRAArticulo->setTitle(LOP::PorMateriaPrima(t) ? QStringLiteral("Materia Prima")
                                                  : QStringLiteral("Producto"));
}

LOP::Pedido FRMListadosOrdenesProduccion::Pedido() const
{
    LOP::Pedido p;
    p.tipo = tipo();
    p.desdeNumero = TXTCampo[0]->text();
    p.hastaNumero = TXTCampo[1]->text();
    p.desdeArticulo = TXTCampo[2]->text();
    p.hastaArticulo = TXTCampo[3]->text();
    p.desde = TXTDesdeFecha->Valor();
    p.hasta = TXTHastaFecha->Valor();
    // A mark counts while its control is enabled; the same holds for the partial quantities below.
    p.porTerminacion = CHKFecha->isEnabled() && CHKFecha->isChecked();
    p.nivel = SPNNivel->value();
    // A kind that is not valued leaves both fields of the request as they were built, whatever the
    // combo shows.
    if (LOP::Valorizado(p.tipo)) {
        p.valorizacion = valorizacion();
        p.nombreValorizacion = COMValorizacion->Columna(COMValorizacion->ListIndex(), 0);
    }
    // The index kept by the last Controlo that looked one up, 0 until then; it is not recalculated
    // from the closing date here.
    p.indiceCierre = m_indiceCierre;
    // The position picks the letter: 0, open, gives S; 1, closed, gives C; 2, both, gives A. With
    // nothing chosen the index is -1 and the clamp makes it 0, which keeps at() inside the text.
    p.condicion = QStringLiteral("SCA").at(std::clamp(OPTCondicion->ListIndex(), 0, 2));
    p.aProducir = OPTOrden->ListIndex() != 1;
    p.parcial = OPTCantidades->isEnabled() && OPTCantidades->ListIndex() == 1;
    // A deposit goes into the request by the first two characters of its row, so the rows have to
    // begin with the code.
    if (p.tipo == LOP::Tipo::Disponibilidad)
        for (int i = 0; i < LSTDepositos->ListCount(); ++i)
            if (LSTDepositos->Selected(i))
                p.depositos += LSTDepositos->List(i).left(2);
    return p;
}

bool FRMListadosOrdenesProduccion::Controlo()
{
    if (FRAValorizacion->isEnabled() && valorizacion() == QLatin1String("G")) {
        // A month without an index stops the run before m_indiceCierre is touched; the previous
        // value stays.
        const auto indice = ValorizacionProduccion::IndiceDelMes(TXTFechaCierre->Valor());
        if (!indice) {
            RutinasGenerales::DoyFoco(TXTFechaCierre);
            return false;
        }
        m_indiceCierre = *indice;
    }
    // The selection is checked through Pedido itself, so what is checked here and what is printed
    // come from the same reading of the list.
    if (tipo() == LOP::Tipo::Disponibilidad && Pedido().depositos.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se ha seleccionado ningún deposito"),
                         Dialogos::Icono::Critico, windowTitle());
        RutinasGenerales::DoyFoco(LSTDepositos);
        return false;
    }
    return true;
}

void FRMListadosOrdenesProduccion::Aceptar()
{
    CorridaListado::Corro(
        *this, *TXTDesdeFecha, *TXTHastaFecha, m_corrida,
        [this](RegistroListado &r, const std::function<bool()> &cancelo) {
            // The request is built inside the callback, when the printing starts, so it carries
            // the index that Controlo has just stored.
            LOP::Imprimo(r, Pedido(), cancelo);
        },
        [this] { return Controlo(); });
}
