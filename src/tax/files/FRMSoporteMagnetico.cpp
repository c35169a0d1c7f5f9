/*
 * Window that collects a request for the supplier-side tax files, runs the writer with it and
 * shows the summary. The kind chosen drives the rest: CambioTipo refills the dependent lists and
 * switches frames on or off, and Acepto later looks at the regime frame to know whether a code is
 * required. The writer runs inside m_corrida with callbacks for progress and cancellation. The
 * listing is closed after every run, the summary shown only after a finished one.
 */
#include "FRMSoporteMagnetico.h"

#include "ComboMultiColumna.h"
#include "CorridaEnLote.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "GeneroSoporteClientes.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "RegistroListado.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "VentanaArchivosPeriodo.h"
#include "Ventanas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using Campos::Tipo;

const QString kTituloSoporteProveedores = QStringLiteral("Soportes Magnéticos Proveedores");
// The folder the files were last written to.
const QString kParametroCarpetaProveedores = QStringLiteral("00140");

// These captions double as keys: the field table names its frames with them and Marco() finds the
// frames again by the same text.
const QString kMarcoRegimenProveedores = QStringLiteral("&Régimen");
const QString kMarcoSucursal = QStringLiteral("&Sucursal");
const QString kMarcoCodigos = QStringLiteral("Códigos &Retenciones");
const QString kMarcoJurisdiccionProveedores = QStringLiteral("&Jurisdicción");
const QString kMarcoDato = QStringLiteral("&Dato del Comprobante");

// The social-security withholdings each report under their own regime.
const QHash<QString, QString> kRegimenesSeguridadSocial{
    {QStringLiteral("S"), QStringLiteral("740")}, {QStringLiteral("N"), QStringLiteral("742")},
    {QStringLiteral("L"), QStringLiteral("748")}, {QStringLiteral("D"), QStringLiteral("754")},
    {QStringLiteral("T"), QStringLiteral("755")},
};

// The length test matters because contains() also accepts an empty text and longer pieces: "NL"
// would be found inside "SNLDTH".
bool unoDe(const QString &tipo, const char *tipos)
{
    return tipo.size() == 1 && QLatin1String(tipos).contains(tipo);
}

// The other methods look the controls up by these names as strings, so a field renamed here must
// be renamed there too; the compiler will not notice a mismatch.
std::vector<Campos::Campo> camposSoporteProveedores()
{
    const QString fecha = QStringLiteral("Fecha");
    return {
        {.nombre = QStringLiteral("COMTipo"),
         .tipo = Tipo::Combo,
         .marco = QStringLiteral("&Tipo de Soporte")},
        {.nombre = QStringLiteral("COMSucursal"), .tipo = Tipo::Combo, .marco = kMarcoSucursal},
        {.nombre = QStringLiteral("COMJurisdiccion"),
         .tipo = Tipo::Combo,
         .alLado = true,
         .marco = kMarcoJurisdiccionProveedores},
        {.nombre = QStringLiteral("COMDato"), .tipo = Tipo::Combo, .marco = kMarcoDato},
        {.nombre = QStringLiteral("TXTCodigo"),
         .largo = 3,
         .alLado = true,
         .marco = kMarcoRegimenProveedores},
        {.nombre = QStringLiteral("TXTCodigos"),
         .largo = 20,
         .alLado = true,
         .marco = kMarcoCodigos},
        Campos::DesdeFecha(fecha),
        Campos::HastaFecha(fecha),
        {.nombre = QStringLiteral("CHKListaAsiento"),
         .etiqueta = QStringLiteral("&Listar Soporte"),
         .tipo = Tipo::Casilla,
         .alLado = true},
        {.nombre = QStringLiteral("TXTPath"),
         .marco = QStringLiteral(" &Ubicación del archivo a generar")},
    };
}

} // namespace

// m_progreso is built from the layout of m_campos, so m_campos must stay declared before it in the
// class.
FRMSoporteMagnetico::FRMSoporteMagnetico(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMSoporteMagnetico"), kTituloSoporteProveedores,
                     QStringLiteral("panel")),
      m_campos(std::make_unique<Campos::Tabla>(m_panel, camposSoporteProveedores())),
      m_progreso(DisposicionConAvance(m_campos->Disposicion())),
      m_escritor(&SoporteProveedores::GeneroSoporteMagnetico)
{
    m_campos->Habilito(Campos::Nuevo);

    const QString carpeta = RutinasGenerales::LeoParametro(kParametroCarpetaProveedores);
    // Until a folder has been stored, the current company's directory is proposed.
    m_carpetaSoporte = carpeta.isEmpty() ? DirectorioEmpresaActual : carpeta;
    auto *tipo = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMTipo"));
    tipo->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    tipo->setColumnasVisibles(1);
    const QStringList &tipos = SoporteProveedores::TiposDeArchivo();
    // Only two installations withhold VAT on cereals.
    const bool cereales = DatosGenerales.NMOD == u"KALV" || DatosGenerales.NMOD == u"RENK";
    // The last entry is the one held back, so the cereals kind must stay at the end of the list.
    // With 10 entries, the other installations are offered indexes 0 to 8.
    for (qsizetype i = 0; i < tipos.size() - (cereales ? 0 : 1); ++i)
        tipo->AddItem(tipos[i]);
    auto *dato = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMDato"));
    dato->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    dato->setColumnasVisibles(1);
    RutinasDorsel::PropongoMesAnterior(
        *m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha")),
        *m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha")));
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, {});
    // This entry has no code before the semicolon. Acepto refuses an empty branch for kind A and
    // lets it through for the others.
    sucursal->AddItem(QStringLiteral(";Todas"));
    RutinasGenerales::InicializoFormulario(this);
    tipo->setListIndex(0);
    // QComboBox::activated reports choices of the user, not changes made by code, so the first
    // kind is applied by an explicit call.
    CambioTipo();
    connect(tipo, &QComboBox::activated, this, &FRMSoporteMagnetico::CambioTipo);
    connect(m_campos->Control<ComboMultiColumna>(QStringLiteral("COMJurisdiccion")),
            &QComboBox::activated, this, &FRMSoporteMagnetico::CambioJurisdiccion);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMSoporteMagnetico::Acepto);
}

FRMSoporteMagnetico::~FRMSoporteMagnetico() = default;

QString FRMSoporteMagnetico::Tipo() const
{
    return m_campos->Valor(QStringLiteral("COMTipo")).toString();
}

QString FRMSoporteMagnetico::Jurisdiccion() const
{
    return m_campos->Valor(QStringLiteral("COMJurisdiccion")).toString();
}

// Sets defaults by kind first and refines them by jurisdiction last. The provinces must be loaded
// before CambioJurisdiccion, which reads the one selected. For kind B the regime is first cleared
// and its frame disabled, then both are set again if the jurisdiction proposed is CF.
void FRMSoporteMagnetico::CambioTipo()
{
    const QString tipo = Tipo();
    // A kind without an entry gives an empty text. S proposes 740; H clears the code but has its
    // frame enabled, so the user must type one.
    m_campos->setValor(QStringLiteral("TXTCodigo"), kRegimenesSeguridadSocial.value(tipo));
    m_campos->Marco(kMarcoRegimenProveedores)->setEnabled(unoDe(tipo, "SNLDTH"));
    m_campos->Marco(kMarcoSucursal)->setEnabled(unoDe(tipo, "ABH"));
    m_campos->Marco(kMarcoCodigos)->setEnabled(tipo == u"B");
    m_campos->Marco(kMarcoJurisdiccionProveedores)->setEnabled(unoDe(tipo, "BP"));
    m_campos->Marco(kMarcoDato)->setEnabled(unoDe(tipo, "GIZ"));
    // A path typed by hand is replaced at each change of kind.
    m_campos->setValor(QStringLiteral("TXTPath"),
                       tipo == u"A" ? SoporteClientes::CarpetaDGI() : m_carpetaSoporte);
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    // Kind A starts on the second row when there is one, the other kinds on the first.
    sucursal->setListIndex(tipo == u"A" && sucursal->ListCount() > 1 ? 1 : 0);
    QCoreApplication::processEvents();
    CargoComDatos();
    CargoProvincias();
    CambioJurisdiccion();
}

void FRMSoporteMagnetico::CambioJurisdiccion()
{
    // The other kinds keep the regime and the frame that CambioTipo gave them.
    if (Tipo() != u"B")
        return;
    const bool capital = Jurisdiccion() == u"CF";
    // CF enables the frame with "008" in it; ME, for example, disables it and clears the code, and
    // Acepto then asks for none.
    m_campos->Marco(kMarcoRegimenProveedores)->setEnabled(capital);
    m_campos->setValor(QStringLiteral("TXTCodigo"), capital ? QStringLiteral("008") : QString());
}

void FRMSoporteMagnetico::CargoComDatos()
{
    auto *dato = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMDato"));
    dato->Clear();
    dato->AddItem(QStringLiteral("Certificado;C"));
    dato->AddItem(QStringLiteral("Orden de Pago;O"));
    if (Tipo() == u"I")
        dato->AddItem(QStringLiteral("Factura;F"));
    dato->setValor(QStringLiteral("O"));
}

void FRMSoporteMagnetico::CargoProvincias()
{
    static const QStringList kPercepciones{QStringLiteral("SF;SANTA FE"),
                                           QStringLiteral("CF;CAPITAL FEDERAL"),
                                           QStringLiteral("BA;BUENOS AIRES")};
    static const QStringList kRetenciones{
        QStringLiteral("BA;BUENOS AIRES"), QStringLiteral("CF;CAPITAL FEDERAL"),
        QStringLiteral("ME;MENDOZA"),      QStringLiteral("SF;SANTA FE"),
        QStringLiteral("CB;CORDOBA"),      QStringLiteral("SL;SAN LUIS"),
        QStringLiteral("CO;CORRIENTES")};
    auto *jurisdiccion = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMJurisdiccion"));
    jurisdiccion->Clear();
    // Every kind but P loads the withholdings list, even those whose jurisdiction frame is
    // disabled.
    for (const QString &j : Tipo() == u"P" ? kPercepciones : kRetenciones)
        jurisdiccion->AddItem(j);
    // Proposes the company's province, or the first row when the list lacks it. A company in CB
    // gets CORDOBA for kind B, but SANTA FE for kind P, whose list has no CB.
    jurisdiccion->setValor(DatosGenerales.CodigoProvincia.trimmed());
    if (jurisdiccion->ListIndex() < 0)
        jurisdiccion->setListIndex(0);
}

// Checks come first, each returning with the window still open; the folder and the listing are
// settled next, and only then is the request built and run.
void FRMSoporteMagnetico::Acepto()
{
    auto &desde = *m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha"));
    auto &hasta = *m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha"));
    if (!CorridaListado::ControloPeriodo(*this, desde, hasta))
        return;
    const QString tipo = Tipo();
    const QString sucursal =
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"))->Valor().trimmed();
    if (tipo == u"A" && sucursal.isEmpty()) {
        RutinasGenerales::DoyFoco(m_campos->Control(QStringLiteral("COMSucursal")));
        return;
    }
    // The enabled state of the frame is the rule itself: whatever CambioTipo and
    // CambioJurisdiccion left enabled requires a code.
    if (m_campos->Marco(kMarcoRegimenProveedores)->isEnabled()) {
        const QString codigo = m_campos->Valor(QStringLiteral("TXTCodigo")).toString().trimmed();
        if (codigo.isEmpty()) {
            RutinasGenerales::DoyFoco(m_campos->Control(QStringLiteral("TXTCodigo")));
            return;
        }
        // "8" becomes "008". The padded code goes back to the field because the request reads it
        // from there further down.
        m_campos->setValor(QStringLiteral("TXTCodigo"), codigo.rightJustified(3, u'0'));
    }
    SalidaDeArchivos salida;
    if (!LeoSalidaDeArchivos(*this, *m_campos, kParametroCarpetaProveedores, salida))
        return;
    m_carpetaSoporte = salida.carpeta;

    PedidoSoporteProveedores p;
    p.desde = desde.Valor();
    p.hasta = hasta.Valor();
    p.tipo = tipo;
    // Choices are copied even from disabled frames, so a reader of the request must go by `tipo`,
    // as the listing's first page does.
    p.jurisdiccion = Jurisdiccion();
    p.dato = m_campos->Valor(QStringLiteral("COMDato")).toString();
    p.sucursal = sucursal;
    p.codigo = m_campos->Valor(QStringLiteral("TXTCodigo")).toString().trimmed();
    p.codigos = m_campos->Valor(QStringLiteral("TXTCodigos")).toString().trimmed();
    p.carpeta = salida.carpeta;
    p.titulo = windowTitle();
    p.momento = QDateTime::currentDateTime();
    // Null stands for no listing. The pointer refers to a local of this method, so the writer may
    // use it only during the run.
    p.listado = salida.conListado ? &salida.listado : nullptr;
    p.inicioProgreso = [this](qint32 filas) {
        RutinasGenerales::InicioBarraProgreso(*m_progreso, filas);
    };
    p.avanceProgreso = [this] { RutinasGenerales::AvanzoBarraProgreso(*m_progreso, 1); };
    p.codigoMovimiento = &SoporteProveedores::CodigoMovimiento;
    SoporteProveedores::Resultado resultado;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // Set inside the callback because the cancellation test exists only there; it is captured
        // by reference and must not be called once the callback has returned.
        p.pidioCancelar = [&] {
            return CorridaEnLote::CancelacionConfirmada(
                cancelacionPedida, windowTitle(),
                QStringLiteral("Está seguro que desea cancelar el proceso ?"));
        };
        resultado = m_escritor(p);
    });
    const bool terminado = resultado.fin == SoporteProveedores::Fin::Terminado;
    // An opened listing is closed however the run ended; it counts as good only if the run
    // finished and something was printed.
    if (salida.conListado)
        PaginasListado::Termino(salida.listado, terminado && resultado.listadoImpreso);
    m_progreso->setValue(0);
    if (terminado) {
        // The summary travels to the dialog through shared parameters: filled before it opens and
        // cleared afterwards, so the order of these calls matters.
        resultado.resumen.LlenoParametros();
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
}
