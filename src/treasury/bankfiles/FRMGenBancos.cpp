/*
 * Shows a modal dialog with one tab per bank and passes what is entered on the current tab to that
 * bank's file generator. The constructor has armo create the controls from a list of field
 * descriptions and cargo fill them with defaults and then with the stored values. Accepting runs
 * controlo, which checks and pads the fields in place, then grabo, which stores them, and then
 * genero inside m_corrida. The tab index ties it all together: it picks the Pestanias() entry, the
 * numbered control names, the per-tab arrays and the switch cases, so these must keep the same
 * order.
 */
#include "FRMGenBancos.h"

#include "ClicDerecho.h"
#include "ClsPlanctas.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultaCuentasFondos.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "ResumenArchivos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasSoporte.h"
#include "SoporteAbnAmro.h"
#include "SoporteBancoPatagonia.h"
#include "SoporteCitibank.h"
#include "SoporteCredicoop.h"
#include "SoporteDataNet.h"
#include "SoporteFrances.h"
#include "SoporteGalicia.h"
#include "SoporteHSBC.h"
#include "SoporteItau.h"
#include "SoporteMariva.h"
#include "SoporteMassPayment.h"
#include "SoporteRio.h"
#include "SoporteRioPIRyP.h"
#include "SoporteSNP.h"
#include "SoporteStandardBank.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace ParametrosBancos;
using Campos::Campo;
using Campos::Tipo;

namespace {

const QString kTitulo = QStringLiteral("Generación de Soporte para Bancos");
// The services of BBVA Francés, in the order of its options.
const std::array<QString, 3> kServiciosFrances{QStringLiteral("Sistema Siete"),
                                               QStringLiteral("Sistema Siete+ (plus)"),
                                               QStringLiteral("BBVA CASH")};
// The order matters: genero casts the chosen index straight to SoporteBancos::Proceso, so these
// texts must follow the order of that enumeration.
const QStringList kProcesos{QStringLiteral("No Enviados"), QStringLiteral("Enviados"),
                            QStringLiteral("Ambos")};

// Builds the name of a numbered control: indice("TXTCuenta", 3) gives "TXTCuenta3". Creation and
// lookup both go through it, so the two cannot drift apart.
QString indice(const char *nombre, int i)
{
    return QLatin1String(nombre) + QString::number(i);
}

// The caption of a tab without its mnemonic.
QString sinMnemonico(const QString &titulo)
{
    return QString(titulo).remove(QLatin1Char('&'));
}

// Leaves tipo unset, so the field gets the default kind of Campo, which the rest of the class
// fetches as an EditTexto.
Campo textoDe(const QString &nombre, const QString &etiqueta, int largo, const QString &pestania,
              bool alLado = false)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .largo = largo,
            .alLado = alLado,
            .pestania = pestania};
}

Campo casillaDe(const char *nombre, const QString &etiqueta, const QString &pestania)
{
    return {.nombre = QLatin1String(nombre),
            .etiqueta = etiqueta,
            .tipo = Tipo::Casilla,
            .pestania = pestania};
}

// Each bank's own fields, under the line that parts them from the values to send.
std::vector<Campo> propios(int p, const QString &t)
{
    // Captions are decoded as UTF-8 because they hold characters such as "º" and "ó"; control
    // names are plain ASCII, for which Latin-1 is enough. The tab title is captured by reference,
    // which holds because the lambda is used only within this call.
    const auto txt = [&t](const char *nombre, const char *etiqueta, int largo,
                          bool alLado = false) {
        return textoDe(QLatin1String(nombre), QString::fromUtf8(etiqueta), largo, t, alLado);
    };
    // The number at the end of a name is unique across the dialog and is not the tab index. The
    // same names appear in controlo and genero, and the stored positions refer to controls by name
    // too, so a renamed field has to change in all of them.
    switch (p) {
    case StandardBank:
        return {txt("TXTNroLista", "Nº de Lista", 8)};
    case Rio:
        return {txt("TXTTipoCta0", "Tipo Cuenta", 1), txt("TXTSucursal1", "Sucursal", 3, true),
                txt("TXTNroCliente1", "Nº Cuenta", 7), txt("TXTCliente1", "Cliente", 5, true)};
    case HSBC:
        return {
            {.nombre = QStringLiteral("TXTFechaPago"),
             .etiqueta = QStringLiteral("Fecha de Pago"),
             .tipo = Tipo::Fecha,
             .pestania = t},
            casillaDe("CHKChequeCruzado", QStringLiteral("Cheque Cruzado según Contrato"), t),
            casillaDe("CHKChequeOrden", QStringLiteral("Cheque No a la Orden según Contrato"), t),
            txt("TXTCuentaBco0", "Nº Cuenta en el Banco", 10)};
    case AbnAmro:
        return {txt("TXTSucursal2", "Sucursal", 6)};
    case Citibank:
        return {txt("TXTNroCliente2", "Nº Cliente", 10)};
    // The count and the three signatory codes share the marco "Firmantes". The count's range of 1
    // to 3, set in armo, matches these three code fields; a fourth signatory would need a change
    // in both places, and in controlo and genero.
    case Itau:
        return {txt("TXTArchivo", "Archivo", 8),
                txt("TXTNroCliente3", "Nº Cliente", 11),
                {.nombre = QStringLiteral("SPNFirmantes"),
                 .etiqueta = QStringLiteral("Cantidad"),
                 .tipo = Tipo::Giro,
                 .marco = QStringLiteral("Firmantes"),
                 .pestania = t},
                {.nombre = QStringLiteral("TXTCodFirmante0"),
                 .etiqueta = QStringLiteral("Código Firmante 1"),
                 .largo = 2,
                 .marco = QStringLiteral("Firmantes"),
                 .pestania = t},
                {.nombre = QStringLiteral("TXTCodFirmante1"),
                 .etiqueta = QStringLiteral("Código Firmante 2"),
                 .largo = 2,
                 .marco = QStringLiteral("Firmantes"),
                 .pestania = t},
                {.nombre = QStringLiteral("TXTCodFirmante2"),
                 .etiqueta = QStringLiteral("Código Firmante 3"),
                 .largo = 2,
                 .marco = QStringLiteral("Firmantes"),
                 .pestania = t}};
    // Go by the captions here, not the names: TXTNroCliente4 holds the account number and
    // TXTNroCliente5 the branch.
    case MassPayment:
        return {txt("TXTNroCliente0", "Nº Cliente", 34), txt("TXTNroCliente4", "Nº Cuenta", 10),
                txt("TXTFirmante", "Firmante", 20), txt("TXTNroCliente5", "Sucursal", 4),
                casillaDe("CHKReprocesar", QStringLiteral("Reprocesar el último envío"), t)};
    case DataNet:
        return {txt("TXTNroCliente7", "Nº Cuenta", 17), txt("TXTTipoCuenta", "Tipo de Cuenta", 2),
                txt("TXTCtaDatanet", "Nº Cuenta DataNet", 2, true),
                txt("TXTSucursal7", "Código de Banco", 3),
                casillaDe("CHKLoteConsolidado", QStringLiteral("Lote consolidado"), t)};
    // OPTCondCheque is created without entries; armo adds them. Ticking CHKGaliciaOffice later
    // fixes its value through oficinaGalicia.
    case Galicia:
        return {txt("TXTNroCliente6", "Nº Cuenta", 14),
                casillaDe("CHKGaliciaOffice", QStringLiteral("Servicio Galicia Office"), t),
                txt("TXTEmpresa", "Empresa", 2),
                {.nombre = QStringLiteral("OPTCondCheque"),
                 .etiqueta = QStringLiteral("Condición Cheque"),
                 .tipo = Tipo::Opciones,
                 .pestania = t},
                {.nombre = QStringLiteral("TXTEmpresaTB"),
                 .etiqueta = QStringLiteral("Empresa"),
                 .largo = 6,
                 .marco = QStringLiteral("Transferencias"),
                 .pestania = t},
                {.nombre = QStringLiteral("TXTCBU0"),
                 .etiqueta = QStringLiteral("Nº C.B.U."),
                 .largo = 26,
                 .marco = QStringLiteral("Transferencias"),
                 .pestania = t}};
    // These captions and lengths are only the starting ones. tipoFrances rewrites several of them
    // each time the service changes.
    case Frances:
        return {{.nombre = QStringLiteral("OPTTipo"),
                 .etiqueta = QStringLiteral("Tipo de Servicio"),
                 .tipo = Tipo::Opciones,
                 .pestania = t},
                txt("TXTCodCliente", "Código de Cliente", 5),
                txt("TXTSucursal0", "Sucursal Cuenta", 4),
                txt("TXTNroCliente8", "Nº Cuenta", 10, true),
                txt("TXTDigitoCta0", "Dígito Cuenta", 2),
                txt("TXTTipoCtaCBU", "Tipo de Cuenta CBU", 2, true)};
    // TXTSucursal3 holds the agreement number despite its name; the branch is in TXTSucursal5.
    case Patagonia:
        return {
            txt("TXTSucursal3", "Nº de Convenio", 7),
            txt("TXTNroCliente9", "Nº de Adherente", 7, true),
            txt("TXTSucursal5", "Sucursal", 3),
            casillaDe("CHKPedirRecibo",
                      QStringLiteral("Requerir Recibo oficial del Beneficiaio en pagos con "
                                     "Cheques"),
                      t),
            casillaDe("CHKNoALaOrden",
                      QStringLiteral("Imprimir NO A LA ORDEN en los cheques a emitir"), t),
            casillaDe("CHKAdjuntos", QStringLiteral("Acompañamiento de Comprobantes Adjuntos"), t)};
    case SNP:
        return {txt("TXTCuentaBco10", "Nº Cuenta en el Banco", 12),
                txt("TXTNroCliente10", "Nº Cliente", 6), txt("TXTCBU1", "Nº C.B.U.", 26)};
    case Mariva:
        return {txt("TXTTipoCta1", "Tipo Cuenta", 1), txt("TXTSucursal4", "Sucursal", 4, true),
                txt("TXTNroCliente11", "Nº Cuenta", 7),
                txt("TXTDigitoCta1", "Dígito Verificador Cuenta", 1, true)};
    // Credicoop and RioPIRyP come here: their tabs have just the fields common to all banks.
    default:
        return {};
    }
}

} // namespace

// m_corrida is given the tab widget and two of the buttons, so these members must be declared
// before it in the class: C++ initialises members in the order of declaration, not in the order of
// this list.
FRMGenBancos::FRMGenBancos(QWidget *parent)
    : QDialog(parent), m_pestanias(new QTabWidget(this)),
      m_continuar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      m_ayuda(new QPushButton(QStringLiteral("A&yuda"), this)),
      m_corrida(m_pestanias, m_continuar, m_cancelar)
{
    setObjectName(QStringLiteral("FRMGenBancos"));
    setWindowTitle(kTitulo);
    setModal(true);
    m_pestanias->setObjectName(QStringLiteral("TABDatos"));
    m_continuar->setObjectName(QStringLiteral("CMDContinuar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_ayuda->setObjectName(QStringLiteral("CMDAyuda"));
    // The controls must exist before cargo runs, since it writes to them through the pointers armo
    // stores.
    armo();
    cargo();
    // Centred at the size its fields take once they hold what was stored.
    adjustSize();
    RutinasGenerales::InicializoFormulario(this);
    connect(m_continuar, &QPushButton::clicked, this, &FRMGenBancos::Continuar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMGenBancos::Cancelar);
    connect(m_ayuda, &QPushButton::clicked, this, &FRMGenBancos::Ayuda);
}

// Defined in the source file, where Campos::Tabla is a complete type that m_campos can delete.
FRMGenBancos::~FRMGenBancos() = default;

// Works in three stages: it gathers the field descriptions of every tab, lets Campos::Tabla create
// the controls from them, and then looks those controls up to fill the member arrays and attach
// behaviour. Nothing can be looked up by name before the table is built.
void FRMGenBancos::armo()
{
    std::vector<Campo> campos;
    for (int p = 0; p < kPestanias; ++p) {
        const QString t = Pestanias()[std::size_t(p)].titulo;
        // A field of kind Propio brings its own widget: the label is made here and the crear
        // function just hands the pointer over. It shows the account's name once ValidoCuenta has
        // read it.
        auto *nombre = new QLabel(this);
        nombre->setObjectName(indice("LBLCuenta", p));
        nombre->setMinimumWidth(200);
        campos.push_back(textoDe(indice("TXTCuenta", p), QStringLiteral("Cuenta"), 12, t));
        campos.push_back({.nombre = nombre->objectName(),
                          .tipo = Tipo::Propio,
                          .alLado = true,
                          .pestania = t,
                          .crear = [nombre] { return nombre; }});
        // Produces the two ends of the date range in the frame "Fecha". Only the second,
        // TXTFechaH, is marked to stand beside the field before it.
        for (const auto &[n, e] :
             {std::pair{"TXTFechaD", "Desde"}, std::pair{"TXTFechaH", "Hasta"}})
            campos.push_back({.nombre = indice(n, p),
                              .etiqueta = QLatin1String(e),
                              .tipo = Tipo::Fecha,
                              .alLado = QLatin1String(n) == QLatin1String("TXTFechaH"),
                              .marco = QStringLiteral("Fecha"),
                              .pestania = t});
        campos.push_back({.nombre = indice("COMProceso", p),
                          .etiqueta = QStringLiteral("Proceso"),
                          .tipo = Tipo::Combo,
                          .pestania = t});
        const Pestania &v = Pestanias()[std::size_t(p)];
        // A negative index means the bank has no value code of that kind. With normal 4 and
        // diferido -1, uno is true and the tab gets a single combo, COMValor4, captioned "Código
        // Valor". With both set there are two, captioned "Normal" and "Diferido". Itau keeps those
        // captions even with one code.
        const bool uno = v.normal < 0 || v.diferido < 0;
        for (const auto &[i, e] :
             {std::pair{v.normal, "Normal"}, std::pair{v.diferido, "Diferido"}})
            if (i >= 0)
                campos.push_back({.nombre = indice("COMValor", i),
                                  .etiqueta = uno && p != Itau ? QStringLiteral("Código Valor")
                                                               : QLatin1String(e),
                                  .tipo = Tipo::Combo,
                                  .alLado = i == v.diferido && v.normal >= 0,
                                  .pestania = t});
        auto *linea = new QFrame(this);
        linea->setObjectName(indice("LINBanco", p));
        linea->setFrameShape(QFrame::HLine);
        campos.push_back({.nombre = linea->objectName(),
                          .tipo = Tipo::Propio,
                          .pestania = t,
                          .crear = [linea] { return linea; },
                          .celdas = 3});
        // The loop keeps the returned vector alive until it ends, so its elements can be moved out
        // instead of copied.
        for (Campo &c : propios(p, t))
            campos.push_back(std::move(c));
        // For DataNet this field holds a file name as well as a folder, which is why cargo and
        // controloPath treat that tab differently.
        campos.push_back(textoDe(indice("TXTPath", p),
                                 p == DataNet
                                     ? QStringLiteral("Ubicación y Nombre del archivo a generar")
                                     : QStringLiteral("Ubicación del archivo a generar"),
                                 255, t));
    }
    // The descriptions are moved into the table, so campos must not be read after this line.
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos), m_pestanias);
    m_campos->Habilito(Campos::Nuevo);
    // A tab of few fields keeps them at its top: its frames do not take the room the tab of
    // most fields gives the window.
    for (int p = 0; p < m_pestanias->count(); ++p)
        if (QWidget *pagina = m_campos->Pagina(m_pestanias->tabText(p)))
            if (auto *columna = qobject_cast<QBoxLayout *>(pagina->layout()))
                columna->addStretch(1);
    // Keeps the common controls in arrays indexed by tab. The label is looked up with findChild
    // because it was created here rather than by the table; the search is recursive, so it is
    // found inside its page too.
    for (int p = 0; p < kPestanias; ++p) {
        TXTCuenta[std::size_t(p)] = texto(indice("TXTCuenta", p));
        LBLCuenta[std::size_t(p)] = findChild<QLabel *>(indice("LBLCuenta", p));
        TXTFechaD[std::size_t(p)] = m_campos->Control<EditFecha>(indice("TXTFechaD", p));
        TXTFechaH[std::size_t(p)] = m_campos->Control<EditFecha>(indice("TXTFechaH", p));
        COMProceso[std::size_t(p)] = m_campos->Control<ComboMultiColumna>(indice("COMProceso", p));
        TXTPath[std::size_t(p)] = texto(indice("TXTPath", p));
    }
    // This array is indexed by value-code number, not by tab; a tab reaches its combos through the
    // normal and diferido of its Pestania. Each number below the array's size must be used by some
    // tab, because the control found is used without a check.
    for (std::size_t i = 0; i < COMValor.size(); ++i) {
        COMValor[i] = m_campos->Control<ComboMultiColumna>(indice("COMValor", int(i)));
        COMValor[i]->setColWidths(QStringLiteral("2;15"));
    }
    // Set before cargo loads a stored count, because a QSpinBox limits any value it is given to
    // the range it has at that moment.
    auto *firmantes = m_campos->Control<QSpinBox>(QStringLiteral("SPNFirmantes"));
    firmantes->setRange(1, 3);
    // The order is part of the stored data, since grabo saves the index plus one: "A la Orden" is
    // 1 and "No a la Orden" is 2. oficinaGalicia also relies on index 1 being the second.
    auto *condicion = m_campos->Control<ListaOpciones>(QStringLiteral("OPTCondCheque"));
    condicion->AddItem(QStringLiteral("A la Orden"));
    condicion->AddItem(QStringLiteral("No a la Orden"));
    auto *tipo = m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo"));
    for (const QString &servicio : kServiciosFrances)
        tipo->AddItem(servicio);
    // These two signals keep the dependent fields in step while the user works; cargo makes the
    // same two calls itself for the starting state.
    connect(tipo, &ListaOpciones::Cambio, this, [this] { tipoFrances(); });
    connect(m_campos->Control<QCheckBox>(QStringLiteral("CHKGaliciaOffice")), &QCheckBox::toggled,
            this, [this] { oficinaGalicia(); });

    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar,
                                            Dialogos::Icono::Exclamacion);
    // A date left without one takes the funds period's bound, the payment date two days on.
    const auto porDefecto = [this](EditFecha *fecha, std::function<QDate()> dia) {
        // The handler calls dia when the field is left, not now, so the payment date counts from
        // the current day and the period bounds are those in force at that time.
        RutinasGenerales::AlDejarCampo(*fecha, [this, fecha, dia = std::move(dia)] {
            // An untouched mask such as "__/__/____" is reduced to nothing and counts as empty. A
            // half-typed "1_/__/____" leaves "1", so it is not overwritten with the default.
            if (!fecha->Texto()
                     .trimmed()
                     .remove(QLatin1Char('/'))
                     .remove(QLatin1Char('_'))
                     .isEmpty())
                return;
            fecha->setValor(dia());
            // Moves on only if the field still has the focus; when the user has already gone to
            // another control, that choice is left alone.
            if (fecha->hasFocus())
                RutinasGenerales::PasoSiguienteControl(this);
        });
    };
    // Every tab gets the same three behaviours: a default for each end of its date range and an
    // account list on the right click. The box is captured by pointer copy, so each handler keeps
    // working on its own tab's field.
    for (int p = 0; p < kPestanias; ++p) {
        porDefecto(TXTFechaD[std::size_t(p)],
                   [] { return DatosGenerales.PeriodoFondos.IngresoDesde; });
        porDefecto(TXTFechaH[std::size_t(p)],
                   [] { return DatosGenerales.PeriodoFondos.IngresoHasta; });
        auto *cuenta = TXTCuenta[std::size_t(p)];
        AlClicDerecho(cuenta, [this, cuenta](Qt::KeyboardModifiers) {
            // RespuestaConsulta is shared with other pickers. Clearing it first keeps an earlier
            // answer from being taken for this one.
            RespuestaConsulta.clear();
            if (RutinasPemrin::ConsultoCuentasFondos(cuenta) &&
                !RespuestaConsulta.trimmed().isEmpty()) {
                // A picked account goes through the same check as one typed and confirmed with
                // Enter: AlEnter shows its name or the reason for refusing it, and the focus moves
                // on only when it is accepted.
                cuenta->setText(RespuestaConsulta.trimmed());
                if (AlEnter(cuenta) == EfectoEnter::Siguiente)
                    RutinasGenerales::PasoSiguienteControl(this);
            }
        });
    }
    // The same two days that cargo adds when the dialog opens; change both together.
    porDefecto(m_campos->Control<EditFecha>(QStringLiteral("TXTFechaPago")),
               [] { return QDate::currentDate().addDays(2); });

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_continuar);
    botones->addWidget(m_cancelar);
    botones->addWidget(m_ayuda);
    // With the dialog as its parent, this becomes the dialog's own layout and takes ownership of
    // the layouts added to it.
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addWidget(m_pestanias);
    todo->addLayout(botones);
}

// Sets defaults first, then lets cargoPestania overwrite them tab by tab with what was stored, and
// last adjusts the fields that depend on others. In another order the defaults would wipe out the
// stored values.
void FRMGenBancos::cargo()
{
    m_pestanias->setCurrentIndex(0);
    const QDate hoy = QDate::currentDate();
    m_campos->Control<EditFecha>(QStringLiteral("TXTFechaPago"))->setValor(hoy.addDays(2));
    // The combos need their codes before cargoPestania runs, because it selects a stored code by
    // its value. The list is read once and put in all of them.
    const QStringList codigos = CodigosValorCheque();
    for (ComboMultiColumna *c : COMValor) {
        c->Clear();
        for (const QString &v : codigos)
            c->AddItem(v);
        // Starts with no code chosen, so unless a stored one is loaded Controles makes the user
        // pick one.
        c->setCurrentIndex(-1);
    }
    for (int p = 0; p < kPestanias; ++p) {
        const auto i = std::size_t(p);
        TXTFechaD[i]->setValor(hoy);
        TXTFechaH[i]->setValor(hoy);
        // The company's folder is the starting path, with a file name added for DataNet only. A
        // stored path replaces it later.
        TXTPath[i]->setText(DirectorioEmpresaActual +
                            (p == DataNet ? QStringLiteral("DataNet.txt") : QString()));
        COMProceso[i]->Clear();
        for (const QString &e : kProcesos)
            COMProceso[i]->AddItem(e);
        COMProceso[i]->setCurrentIndex(0);
    }
    m_campos->Control<ListaOpciones>(QStringLiteral("OPTCondCheque"))->setListIndex(0);
    m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo"))->setListIndex(0);
    for (int p = 0; p < kPestanias; ++p)
        cargoPestania(p);
    // Called directly because loading may leave a control as it was: a QCheckBox emits toggled
    // only when its state changes, so the signals alone would not guarantee a correct starting
    // state.
    tipoFrances();
    oficinaGalicia();
}

// Spreads the bank's stored row, a fixed-width text, over the controls of its tab. The table
// pestania.fila gives the position, width, kind and control name of each piece, and grabo uses the
// same table to write it back, so the two methods must treat every kind alike.
void FRMGenBancos::cargoPestania(int p)
{
    const Pestania &pestania = Pestanias()[std::size_t(p)];
    const QString fila = RutinasPemrin::LeoFuncionTablas(pestania.clave);
    // A bank with no stored row keeps the defaults set by cargo. Its path is kept under another
    // key and is still read below.
    if (!fila.isEmpty()) {
        // BBVA CASH keeps its longer client code and account further on.
        const bool cash = p == Frances && Leo(fila, 12, 1) == QLatin1String("3");
        for (const Posicion &c : pestania.fila) {
            // These two controls can appear twice in the table, before position 55 and from 55 on,
            // and only one entry may load. With "3" stored at position 12, cash is true and the
            // earlier entry is skipped; with "1" or "2" the later one is.
            if (p == Frances &&
                (c.control == QLatin1String("TXTCodCliente") ||
                 c.control == QLatin1String("TXTNroCliente8")) &&
                (c.posicion >= 55) != cash)
                continue;
            const QString v = Leo(fila, c.posicion, c.ancho);
            QWidget *w = m_campos->Control(c.control);
            // The kind decides which class the widget is cast to, and the result is used without a
            // check. An entry's dato must therefore match the control that propios or armo created
            // under that name.
            switch (c.dato) {
            case Dato::Texto:
                qobject_cast<EditTexto *>(w)->setText(v);
                break;
            case Dato::Valor:
                qobject_cast<ComboMultiColumna *>(w)->setValor(v);
                break;
            case Dato::Casilla:
            case Dato::CasillaSN:
                // One kind stores "1" for ticked and the other "S". Any other text, blank
                // included, leaves the box unticked.
                qobject_cast<QCheckBox *>(w)->setChecked(
                    v == (c.dato == Dato::Casilla ? QLatin1String("1") : QLatin1String("S")));
                break;
            case Dato::Giro: {
                auto *giro = qobject_cast<QSpinBox *>(w);
                giro->setValue(RutinasGenerales::AjustoValorSpin(*giro, v));
                break;
            }
            case Dato::Opcion: {
                auto *o = qobject_cast<ListaOpciones *>(w);
                // Stored options count from 1 and list indexes from 0, so "2" selects index 1.
                // Blank or non-numeric text converts to 0 and falls back to the first entry, as
                // does "9" in a list of three.
                const int n = v.toInt();
                // A condition or service stored that the tab does not offer is its first one.
                o->setListIndex(n >= 1 && n <= o->ListCount() ? n - 1 : 0);
                break;
            }
            }
        }
    }
    // The path has its own key, derived from the bank's. A blank one leaves the default folder in
    // the box.
    const QString ruta = RutinasPemrin::LeoFuncionTablas(ClaveRuta(pestania.clave)).trimmed();
    if (!ruta.isEmpty())
        TXTPath[std::size_t(p)]->setText(ruta);
}

// Adapts the tab to the chosen service, numbered from 1 as it is stored: 1 disables the client
// code, and 3 turns the client code and account fields into two accounts of 16 characters. It sets
// every property for either case, so it can be called repeatedly and in any order of choices.
void FRMGenBancos::tipoFrances()
{
    const int tipo = m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex() + 1;
    auto *cliente = texto(QStringLiteral("TXTCodCliente"));
    auto *cuenta = texto(QStringLiteral("TXTNroCliente8"));
    const bool cash = tipo == 3;
    cliente->setEnabled(tipo != 1);
    Etiqueta(QStringLiteral("TXTCodCliente"))
        ->setText(cash ? QStringLiteral("Cuenta Pago con Cheques")
                       : QStringLiteral("Código de Cliente"));
    Etiqueta(QStringLiteral("TXTCodCliente"))->setEnabled(tipo != 1);
    Etiqueta(QStringLiteral("TXTNroCliente8"))
        ->setText(cash ? QStringLiteral("Cuenta Pago con Acreditación")
                       : QStringLiteral("Nº Cuenta"));
    // With service 3 these captions are hidden further down, so their text is left as it was.
    if (!cash) {
        Etiqueta(QStringLiteral("TXTDigitoCta0"))
            ->setText(tipo == 1 ? QStringLiteral("Moneda Cuenta")
                                : QStringLiteral("Dígito Verificador Cuenta"));
        Etiqueta(QStringLiteral("TXTTipoCtaCBU"))
            ->setText(tipo == 1 ? QStringLiteral("Tipo de Cuenta")
                                : QStringLiteral("Tipo de Cuenta CBU"));
    }
    for (const char *c : {"TXTSucursal0", "TXTDigitoCta0", "TXTTipoCtaCBU"})
        Etiqueta(QLatin1String(c))->setVisible(!cash);
    // Widths as the bank's forms give them, in twips (15 a pixel).
    cliente->setMaxLength(cash ? 16 : 5);
    // The division gives 113 pixels for the long form and 89 for the short one.
    cliente->setFixedWidth((cash ? 1695 : 1335) / 15);
    // The limits of 16 and 10 are also the widths to which controlo pads this field, so the two
    // must agree.
    cuenta->setMaxLength(cash ? 16 : 10);
    // Here the results are 113 pixels for the long form and 97 for the short one.
    cuenta->setFixedWidth((cash ? 1695 : 1455) / 15);
}

// Ticking the service forces the cheque condition to "No a la Orden" and locks it. Unticking only
// unlocks it: the forced choice stays until the user changes it, because the earlier one is not
// remembered.
void FRMGenBancos::oficinaGalicia()
{
    auto *condicion = m_campos->Control<ListaOpciones>(QStringLiteral("OPTCondCheque"));
    const bool oficina =
        m_campos->Control<QCheckBox>(QStringLiteral("CHKGaliciaOffice"))->isChecked();
    if (oficina)
        condicion->setListIndex(1);
    condicion->setEnabled(!oficina);
}

QWidget *FRMGenBancos::Control(const QString &nombre) const
{
    return m_campos->Control(nombre);
}

QLabel *FRMGenBancos::Etiqueta(const QString &nombre) const
{
    return m_campos->Etiqueta(nombre);
}

EditTexto *FRMGenBancos::texto(const QString &nombre) const
{
    return m_campos->Control<EditTexto>(nombre);
}

QString FRMGenBancos::valor(const QString &nombre) const
{
    return m_campos->Valor(nombre).toString();
}

// Enter on an account box keeps the focus there until the account is valid. The box is recognised
// by comparing pointers with the per-tab array; any other control lets the focus move on.
EfectoEnter FRMGenBancos::AlEnter(QWidget *control)
{
    for (int p = 0; p < kPestanias; ++p)
        if (control == TXTCuenta[std::size_t(p)])
            return ValidoCuenta(p) ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

// Shows the message first and then moves the focus to the field at fault. With a null foco it only
// shows the message.
void FRMGenBancos::rechazo(const QString &mensaje, QWidget *foco)
{
    Dialogos::MsgBox(mensaje, Dialogos::Icono::Informacion, windowTitle());
    if (foco != nullptr)
        RutinasGenerales::DoyFoco(foco);
}

// Accepts an account only if it can be read and its type is "B", and tells the user the reason
// otherwise. As a side effect it updates the name label of the tab. It leaves the focus alone:
// AlEnter and Controles decide that.
bool FRMGenBancos::ValidoCuenta(int i)
{
    const auto n = std::size_t(i);
    const QString numero = TXTCuenta[n]->text().trimmed();
    ClsPlanctas cuenta;
    cuenta.setConexionActiva(*ConexionGestion);
    // A blank number is refused without a read and gets the same message as an unknown one. The
    // label is cleared so that the name of an earlier account does not stay beside the new number.
    if (numero.isEmpty() || !cuenta.Leer(numero, false)) {
        LBLCuenta[n]->clear();
        Dialogos::MsgBox(QStringLiteral("No existe la cuenta"), Dialogos::Icono::Informacion,
                         windowTitle());
        return false;
    }
    // The name is shown before the type is checked, so the user also sees which account was
    // refused.
    LBLCuenta[n]->setText(cuenta.NOMCUENTA().trimmed());
    if (cuenta.TIPOCUENTA().trimmed() != QLatin1String("B")) {
        // The user is told which account the file needs, and where it is seen.
        Dialogos::MsgBox(QStringLiteral("El Tipo de Cuenta no es B") +
                             QStringLiteral("\n\nLa cuenta ") + numero + QStringLiteral(" (") +
                             cuenta.NOMCUENTA().trimmed() +
                             QStringLiteral(") no es de un banco: ingrese la cuenta de Fondos "
                                            "del banco que pagó, de tipo B (Fondos > Cuentas; "
                                            "el botón derecho del campo las lista)."),
                         Dialogos::Icono::Informacion, windowTitle());
        return false;
    }
    return true;
}

// Runs the checks common to all banks, in order: both value codes chosen, the two codes different,
// the account valid. It stops at the first failure with the focus on the field concerned. Here
// normal and diferido are indexes into COMValor while cuenta is a tab index; a negative value
// skips the check it belongs to.
bool FRMGenBancos::Controles(int normal, int diferido, int cuenta)
{
    // A negative index counts as chosen, since the bank has no such code to ask for.
    const auto sinElegir = [this](int i) {
        return i >= 0 && COMValor[std::size_t(i)]->Valor().trimmed().isEmpty();
    };
    // What the user is to do: choose a code of the list, or define one where the list offers
    // none.
    const auto comoElegir = [this](int i) {
        return COMValor[std::size_t(i)]->count() > 0
                   ? QStringLiteral("\n\nElija en la lista el código de valor de los pagos a "
                                    "enviar al banco.")
                   : QStringLiteral("\n\nNo hay códigos de valor para pagar por el banco: "
                                    "defina en Opciones > Fondos, solapa Valores, uno de "
                                    "Procedencia Propios, Tipo de Valor Cheques, Comprobante "
                                    "\"BD\" o \"CH\" y un Medio de Pago que no sea 2 (Giros o "
                                    "transferencias bancarias).");
    };
    if (sinElegir(normal)) {
        rechazo(QStringLiteral("Código de valor Normal Erróneo.") + comoElegir(normal),
                COMValor[std::size_t(normal)]);
        return false;
    }
    if (sinElegir(diferido)) {
        rechazo(QStringLiteral("Código de valor Diferido Erróneo.") + comoElegir(diferido),
                COMValor[std::size_t(diferido)]);
        return false;
    }
    // Compared only when the bank uses both codes; a tab with a single one has nothing to clash
    // with.
    if (normal >= 0 && diferido >= 0 &&
        COMValor[std::size_t(normal)]->Valor() == COMValor[std::size_t(diferido)]->Valor()) {
        rechazo(QStringLiteral("Los códigos de valores para Cheques Normales y Diferidos NO "
                               "pueden ser los mismos."),
                COMValor[std::size_t(normal)]);
        return false;
    }
    if (cuenta < 0)
        return true;
    // The result is held because the path is put in order on this tab whether or not the account
    // was valid.
    const bool valida = ValidoCuenta(cuenta);
    if (!valida)
        RutinasGenerales::DoyFoco(TXTCuenta[std::size_t(cuenta)]);
    controloPath(cuenta);
    return valida;
}

void FRMGenBancos::controloPath(int i)
{
    EditTexto *ruta = TXTPath[std::size_t(i)];
    // The flag tells ControloPath about DataNet, whose box ends in a file name rather than a
    // folder.
    ruta->setText(RutinasSoporte::ControloPath(ruta->text(), i == DataNet));
}

// Checks the tab and rewrites its fields in the form the bank expects. The padded text goes back
// into the boxes, and grabo and genero read it from there, so this must run before both. It
// returns false after the first refusal, when the user has already been told.
bool FRMGenBancos::controlo(int p)
{
    // Replaces the text of the box with what Ceros returns for the given width, so the user sees
    // the padded value as well.
    const auto ceros = [this](const char *nombre, int ancho) {
        EditTexto *t = texto(QLatin1String(nombre));
        t->setText(Ceros(t->text(), ancho));
    };
    const Pestania &v = Pestanias()[std::size_t(p)];
    // The tabs that normalise their fields before the common check do it here.
    if (p == Itau) {
        ceros("TXTNroCliente3", 11);
        // Each signatory code ends up as one character: blank becomes "0", and "12" becomes "2".
        for (const char *c : {"TXTCodFirmante0", "TXTCodFirmante1", "TXTCodFirmante2"}) {
            const QString codigo = texto(QLatin1String(c))->text().trimmed();
            texto(QLatin1String(c))
                ->setText(codigo.isEmpty() ? QStringLiteral("0") : codigo.right(1));
        }
    } else if (p == DataNet) {
        ceros("TXTTipoCuenta", 2);
        ceros("TXTSucursal7", 3);
        ceros("TXTCtaDatanet", 2);
    } else if (p == SNP) {
        ceros("TXTNroCliente10", 6);
    }
    // Padding done above stays in the boxes even when this check fails. The cases below run only
    // once the codes and the account are accepted.
    if (!Controles(v.normal, v.diferido, p))
        return false;
    switch (p) {
    case StandardBank:
        if (texto(QStringLiteral("TXTNroLista"))->text().trimmed().isEmpty()) {
            rechazo(QStringLiteral("Falta el Nº de Lista"), texto(QStringLiteral("TXTNroLista")));
            return false;
        }
        break;
    case Itau:
        if (texto(QStringLiteral("TXTArchivo"))->text().trimmed().isEmpty()) {
            rechazo(QStringLiteral("Nombre de archivo erróneo"),
                    texto(QStringLiteral("TXTArchivo")));
            return false;
        }
        break;
    case Galicia: {
        EditTexto *empresa = texto(QStringLiteral("TXTEmpresa"));
        // Exactly two characters result: "A" becomes "A " and "ABC" would be cut to "AB". genero
        // therefore reads this box with text(), which keeps the trailing blank.
        empresa->setText(empresa->text().leftJustified(2, QLatin1Char(' '), true));
        ceros("TXTNroCliente6", 14);
        ceros("TXTEmpresaTB", 6);
        // The CBU as typed, blanks and all, only widened to its 26 characters.
        EditTexto *cbu = texto(QStringLiteral("TXTCBU0"));
        // A number of 22 characters gets four zeros in front. The final right(26) keeps the last
        // 26 if the text is longer.
        cbu->setText(cbu->text().rightJustified(26, QLatin1Char('0')).right(26));
        break;
    }
    case Frances: {
        // Index 2 is the third service, BBVA CASH, whose account has 16 digits instead of 10. The
        // client code is not padded for any service.
        const bool cash =
            m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex() == 2;
        ceros("TXTSucursal0", 4);
        ceros("TXTNroCliente8", cash ? 16 : 10);
        ceros("TXTDigitoCta0", 2);
        ceros("TXTTipoCtaCBU", 2);
        break;
    }
    case Patagonia:
        ceros("TXTSucursal3", 7);
        ceros("TXTNroCliente9", 7);
        ceros("TXTSucursal5", 3);
        break;
    case Mariva:
        ceros("TXTNroCliente11", 7);
        ceros("TXTDigitoCta1", 1);
        ceros("TXTTipoCta1", 1);
        ceros("TXTSucursal4", 4);
        break;
    // The other banks need nothing more; DataNet and SNP were padded before the common check.
    default:
        break;
    }
    return true;
}

// Stores the tab's fields so that the dialog opens with them next time, using the same position
// table as cargoPestania. The values are collected from the controls first, and the transaction is
// opened only for reading and rewriting the row.
void FRMGenBancos::grabo(int p)
{
    const Pestania &pestania = Pestanias()[std::size_t(p)];
    // Read whatever the tab is, since the control exists in any case; it counts only for Frances
    // below.
    const bool cash = m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex() == 2;
    std::vector<std::pair<Posicion, QString>> campos;
    for (const Posicion &c : pestania.fila) {
        QWidget *w = m_campos->Control(c.control);
        QString v;
        switch (c.dato) {
        case Dato::Texto:
        case Dato::Valor:
            v = valor(c.control);
            break;
        // The two tick-box kinds must write what cargoPestania compares against: "1" or "0" here,
        // "S" or "N" in the next case.
        case Dato::Casilla:
            v = qobject_cast<QCheckBox *>(w)->isChecked() ? QStringLiteral("1")
                                                          : QStringLiteral("0");
            break;
        case Dato::CasillaSN:
            v = qobject_cast<QCheckBox *>(w)->isChecked() ? QStringLiteral("S")
                                                          : QStringLiteral("N");
            break;
        case Dato::Giro:
            v = QString::number(qobject_cast<QSpinBox *>(w)->value());
            break;
        case Dato::Opcion:
            // Saved counting from 1, which cargoPestania undoes: index 1 is stored as "2".
            v = QString::number(qobject_cast<ListaOpciones *>(w)->ListIndex() + 1);
            break;
        }
        // Positions from 55 on belong to BBVA CASH. Another service stores them blank, so a short
        // code never lands in the fields of the long form.
        if (p == Frances && c.posicion >= 55 && !cash)
            v.clear();
        campos.emplace_back(c, v.trimmed());
    }
    // Read and written in one transaction, so that a running number another workstation's run
    // stored in the same row meanwhile is kept.
    clsConexion &cn = *ConexionGestion;
    Transaccion t(cn);
    // Without a transaction nothing is written, and the earlier settings stay as they were.
    if (!t.Iniciada())
        return;
    // The new values are laid over the row as it stands now, not over the copy read when the
    // dialog opened.
    const QString fila = Escribo(RutinasPemrin::LeoFuncionTablasBloqueando(pestania.clave), campos);
    const QString ruta = TXTPath[std::size_t(p)]->text().trimmed();
    // An empty answer from GraboFuncionTablas counts as a failure, and leaving here skips the
    // commit for the row and the path together. A blank row or path is not written at all, so
    // emptying the path box does not erase the stored one.
    if ((!fila.trimmed().isEmpty() &&
         RutinasPemrin::GraboFuncionTablas(pestania.clave, fila).isEmpty()) ||
        (!ruta.isEmpty() &&
         RutinasPemrin::GraboFuncionTablas(ClaveRuta(pestania.clave), ruta).isEmpty()))
        return;
    t.commit();
}

// Takes the tab through checking, storing and generating. The fields are stored before the output
// is opened, so they are kept even if the user gives up at that point. The tab index is read once
// and used for the whole run.
void FRMGenBancos::Continuar()
{
    const int p = m_pestanias->currentIndex();
    if (!controlo(p))
        return;
    grabo(p);
    RegistroListado r;
    if (!CorridaListado::AbroSalida(*this, r, QStringLiteral("PWI")))
        return;
    // The tabs and the other two buttons were given to m_corrida when it was built; the help
    // button was not, so it is disabled and enabled again here.
    m_ayuda->setEnabled(false);
    ResumenArchivos resumen;
    // The function captures r and resumen by reference, so it must have finished when Corro
    // returns; the test of resumen just below depends on that too.
    m_corrida.Corro(
        [&](const std::function<bool()> &cancelacion) { genero(p, r, cancelacion, resumen); });
    m_ayuda->setEnabled(true);
    // The banks that list the files they wrote in the summary of generated files.
    if (!resumen.Archivos().empty()) {
        // The summary window is opened by name and takes its data from the shared parameters. They
        // are filled just before and cleared just after, so that the next window does not find
        // them.
        resumen.LlenoParametros();
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
}

// Gathers what all banks need into a Pedido and then calls the generator of the tab's bank with
// its own values. Those are mostly passed as brace lists matched by position, so a change in a
// bank's parameter structure must be repeated here in the same order. Only HSBC, Mariva and
// Credicoop receive resumen; for the others it stays empty and no summary window opens.
void FRMGenBancos::genero(int p, RegistroListado &r, const std::function<bool()> &cancelacion,
                          ResumenArchivos &resumen)
{
    const auto i = std::size_t(p);
    SoporteBancos::Pedido pedido;
    pedido.titulo = windowTitle();
    pedido.cuenta = TXTCuenta[i]->text().trimmed();
    pedido.desde = TXTFechaD[i]->Valor();
    pedido.hasta = TXTFechaH[i]->Valor();
    // A combo with nothing selected has index -1, which qMax turns into 0, the entry "No
    // Enviados".
    pedido.proceso = SoporteBancos::Proceso(qMax(0, COMProceso[i]->currentIndex()));
    const Pestania &v = Pestanias()[i];
    // The codes go in with the normal one first. A bank with a single code gets a list of one
    // entry, whichever kind it is.
    for (int c : {v.normal, v.diferido})
        if (c >= 0)
            pedido.codigos << COMValor[std::size_t(c)]->Valor().trimmed();
    // Date and time are taken once here, so the generator can stamp everything in the run with the
    // same moment.
    pedido.fecha = QDate::currentDate();
    pedido.hora = QTime::currentTime();
    pedido.carpeta = TXTPath[i]->text().trimmed();
    switch (p) {
    case StandardBank:
        SoporteStandardBank::Genero(pedido, valor(QStringLiteral("TXTNroLista")), r, cancelacion);
        break;
    case Rio:
        SoporteRio::Genero(
            pedido,
            {valor(QStringLiteral("TXTTipoCta0")), valor(QStringLiteral("TXTSucursal1")),
             valor(QStringLiteral("TXTNroCliente1")), valor(QStringLiteral("TXTCliente1"))},
            r, cancelacion);
        break;
    case HSBC:
        SoporteHSBC::Genero(
            pedido,
            {texto(QStringLiteral("TXTCuentaBco0"))->text(),
             m_campos->Control<EditFecha>(QStringLiteral("TXTFechaPago"))->Valor(),
             m_campos->Control<QCheckBox>(QStringLiteral("CHKChequeCruzado"))->isChecked(),
             m_campos->Control<QCheckBox>(QStringLiteral("CHKChequeOrden"))->isChecked()},
            r, cancelacion, resumen);
        break;
    case AbnAmro:
        SoporteAbnAmro::Genero(pedido, valor(QStringLiteral("TXTSucursal2")), r, cancelacion);
        break;
    case Citibank:
        SoporteCitibank::Genero(pedido, {valor(QStringLiteral("TXTNroCliente2"))}, r, cancelacion);
        break;
    case Itau:
        // All three signatory codes are passed whatever the count is; the count goes beside them.
        // controlo has already turned blank codes into "0".
        SoporteItau::Genero(
            pedido,
            {valor(QStringLiteral("TXTArchivo")),
             valor(QStringLiteral("TXTNroCliente3")),
             m_campos->Control<QSpinBox>(QStringLiteral("SPNFirmantes"))->value(),
             {valor(QStringLiteral("TXTCodFirmante0")), valor(QStringLiteral("TXTCodFirmante1")),
              valor(QStringLiteral("TXTCodFirmante2"))}},
            r, cancelacion);
        break;
    case Galicia: {
        SoporteGalicia::Parametros g;
        g.nroCliente = valor(QStringLiteral("TXTNroCliente6"));
        // Read directly from the box to keep the exact two characters that controlo left there.
        g.empresa = texto(QStringLiteral("TXTEmpresa"))->text();
        g.empresaTB = valor(QStringLiteral("TXTEmpresaTB"));
        g.cbu = texto(QStringLiteral("TXTCBU0"))->text();
        // Passed as "1" or "2", the same numbering that grabo stores.
        g.condicion = QString::number(
            m_campos->Control<ListaOpciones>(QStringLiteral("OPTCondCheque"))->ListIndex() + 1);
        g.office = m_campos->Control<QCheckBox>(QStringLiteral("CHKGaliciaOffice"))->isChecked();
        SoporteGalicia::Genero(pedido, g, r, cancelacion);
        break;
    }
    case Frances: {
        // The same five values serve the three services. What the client code and the account mean
        // depends on the service, as the captions set by tipoFrances show.
        const SoporteFrances::Parametros f{
            valor(QStringLiteral("TXTSucursal0")), valor(QStringLiteral("TXTNroCliente8")),
            valor(QStringLiteral("TXTDigitoCta0")), valor(QStringLiteral("TXTTipoCtaCBU")),
            valor(QStringLiteral("TXTCodCliente"))};
        // By the service; a service stored that the tab does not offer is BBVA CASH.
        const int servicio =
            m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex();
        if (servicio == 0)
            SoporteFrances::GeneroSistema7(pedido, f, r, cancelacion);
        else if (servicio == 1)
            SoporteFrances::GeneroSistema7Plus(pedido, f, r, cancelacion);
        else
            SoporteFrances::GeneroCash(pedido, f, r, cancelacion);
        break;
    }
    case Patagonia: {
        const auto marcada = [this](const char *nombre) {
            return m_campos->Control<QCheckBox>(QLatin1String(nombre))->isChecked();
        };
        // The member number goes before the agreement number, the reverse of their order on the
        // tab.
        SoporteBancoPatagonia::Genero(
            pedido,
            {valor(QStringLiteral("TXTNroCliente9")), valor(QStringLiteral("TXTSucursal3")),
             valor(QStringLiteral("TXTSucursal5")), marcada("CHKPedirRecibo"),
             marcada("CHKNoALaOrden"), marcada("CHKAdjuntos")},
            r, cancelacion);
        break;
    }
    case MassPayment:
        SoporteMassPayment::Genero(
            pedido,
            {valor(QStringLiteral("TXTNroCliente0")), valor(QStringLiteral("TXTNroCliente4")),
             valor(QStringLiteral("TXTNroCliente5")),
             m_campos->Control<QCheckBox>(QStringLiteral("CHKReprocesar"))->isChecked(),
             valor(QStringLiteral("TXTNroCliente2"))},
            r, cancelacion);
        break;
    case DataNet:
        // The bank code goes second here, although it is the last text field of the tab.
        SoporteDataNet::Genero(
            pedido,
            {valor(QStringLiteral("TXTNroCliente7")), valor(QStringLiteral("TXTSucursal7")),
             valor(QStringLiteral("TXTTipoCuenta")), valor(QStringLiteral("TXTCtaDatanet")),
             m_campos->Control<QCheckBox>(QStringLiteral("CHKLoteConsolidado"))->isChecked()},
            r, cancelacion);
        break;
    case SNP:
        // The client number comes first, ahead of the account, unlike on the tab.
        SoporteSNP::Genero(pedido,
                           {valor(QStringLiteral("TXTNroCliente10")),
                            valor(QStringLiteral("TXTCuentaBco10")),
                            valor(QStringLiteral("TXTCBU1"))},
                           r, cancelacion);
        break;
    case Mariva:
        SoporteMariva::Genero(
            pedido,
            {valor(QStringLiteral("TXTTipoCta1")), valor(QStringLiteral("TXTSucursal4")),
             valor(QStringLiteral("TXTNroCliente11")), valor(QStringLiteral("TXTDigitoCta1"))},
            r, cancelacion, resumen);
        break;
    // No fields of its own to pass: the common request is enough, and the files written are
    // reported through resumen.
    case Credicoop:
        SoporteCredicoop::Genero(pedido, r, cancelacion, resumen);
        break;
    case RioPIRyP:
        SoporteRioPIRyP::Genero(pedido, r, cancelacion);
        break;
    default:
        break;
    }
}

// Shows the help of the current tab. The service number, counted from 1, is worked out and passed
// on whichever tab is open. The title is shown without its "&", which a message box caption would
// display as a plain character.
void FRMGenBancos::Ayuda()
{
    const int p = m_pestanias->currentIndex();
    const QString tipo = QString::number(
        m_campos->Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex() + 1);
    Dialogos::MsgBox(ParametrosBancos::Ayuda(p, tipo).join(QLatin1Char('\n')),
                     Dialogos::Icono::Informacion,
                     QStringLiteral("Ayuda ") + sinMnemonico(Pestanias()[std::size_t(p)].titulo));
}

// Closes the dialog only if m_corrida.Cancelo() agrees. The base class method is called by its
// full name because reject() in this class calls Cancelar, and a plain call would recurse without
// end.
void FRMGenBancos::Cancelar()
{
    if (m_corrida.Cancelo())
        QDialog::reject();
}

// Qt calls this for the Escape key and when the window is closed, so both follow the same path as
// the cancel button and cannot bypass m_corrida.
void FRMGenBancos::reject()
{
    Cancelar();
}
