/*
 * Window that collects a request for the customer-side tax files, runs the generator and shows its
 * summary. The rules by kind and jurisdiction are asked of SoporteClientes; this class reads the
 * two combos and applies the answers to the controls. A change of kind refills the jurisdictions
 * and then goes through the same steps as a change of jurisdiction. Acepto asks the rules again,
 * settles branches, folder and listing, and hands the generator one request together with the
 * output files and the summary to fill.
 */
#include "FRMSoporteMagneticoClt.h"

#include "ArchivosDeSalida.h"
#include "ComboMultiColumna.h"
#include "ControlSoporte.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "FRMSMSucursal.h"
#include "FormaPlana.h"
#include "GeneroSoporteClientes.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "RegistroListado.h"
#include "ResumenArchivos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QApplication>
#include <QDateTime>
#include <QProgressBar>
#include <QPushButton>

namespace {

using Campos::Tipo;

const QString kTituloSoporteClientes = QStringLiteral("Soportes Magnéticos Clientes");
// The folder the files were last written to.
const QString kCarpetaSoporteClientes = QStringLiteral("00131");
const QString kMarcoRegimen = QStringLiteral("&Régimen");
// Two fields carry this caption, the province and the concept, so they share one frame and are
// enabled or disabled with it.
const QString kMarcoJurisdiccion = QStringLiteral("&Jurisdicción");

std::vector<Campos::Campo> camposSoporte()
{
    const QString fecha = QStringLiteral("Fecha");
    return {
        {.nombre = QStringLiteral("COMTipo"),
         .tipo = Tipo::Combo,
         .marco = QStringLiteral("&Tipo de Soporte")},
        {.nombre = QStringLiteral("TXTDesdeFecha"),
         .etiqueta = QStringLiteral("&Desde"),
         .tipo = Tipo::Fecha,
         .marco = fecha},
        {.nombre = QStringLiteral("TXTHastaFecha"),
         .etiqueta = QStringLiteral("&Hasta"),
         .tipo = Tipo::Fecha,
         .alLado = true,
         .marco = fecha},
        {.nombre = QStringLiteral("COMProvincia"),
         .tipo = Tipo::Combo,
         .marco = kMarcoJurisdiccion},
        {.nombre = QStringLiteral("COMConcepto"),
         .tipo = Tipo::Combo,
         .alLado = true,
         .marco = kMarcoJurisdiccion},
        {.nombre = QStringLiteral("TXTCodigo"), .largo = 3, .marco = kMarcoRegimen},
        {.nombre = QStringLiteral("CHKListaAsiento"),
         .etiqueta = QStringLiteral("&Listar Soporte"),
         .tipo = Tipo::Casilla,
         .alLado = true},
        {.nombre = QStringLiteral("TXTPath"),
         .marco = QStringLiteral(" &Ubicación del archivo a generar")},
    };
}

// Callers use the result without a null test, so `nombre` must be a combo declared in
// camposSoporte().
ComboMultiColumna *comboSoporte(const Campos::Tabla &campos, const char *nombre)
{
    return campos.Control<ComboMultiColumna>(QLatin1String(nombre));
}

} // namespace

// m_barra is built from the layout of m_campos, so m_campos has to be initialised first.
FRMSoporteMagneticoClt::FRMSoporteMagneticoClt(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMSoporteMagneticoClt"), kTituloSoporteClientes,
                     QStringLiteral("Panel")),
      m_campos(std::make_unique<Campos::Tabla>(m_panel, camposSoporte())),
      m_barra(DisposicionConAvance(m_campos->Disposicion()))
{
    m_campos->Habilito(Campos::Nuevo);

    m_carpeta = RutinasGenerales::LeoParametro(kCarpetaSoporteClientes);
    if (m_carpeta.isEmpty())
        m_carpeta = DirectorioEmpresaActual;
    // The type's code follows its text.
    auto *tipo = comboSoporte(*m_campos, "COMTipo");
    tipo->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    tipo->setColumnasVisibles(1);
    for (const QString &item : SoporteClientes::TiposDeArchivo())
        tipo->AddItem(item);
    auto *concepto = comboSoporte(*m_campos, "COMConcepto");
    // The texts hold accented letters, so they are decoded as UTF-8; read as Latin-1, the "á" of
    // "Lácteos" would turn into two characters.
    for (const char *item :
         {"1;Venta General", "3;Lácteos y Fiambres", "4;Combustibles Liquidos y Lubricantes",
          "5;Pan y Carne", "6;Medicamentos de uso Humano a Farmacias", "7;Cigarrillos y Tabacos",
          "8;Mayorista de Agroquimicos", "9;Medicamentos de uso Humano a Droguerias y Mayoristas"})
        concepto->AddItem(QString::fromUtf8(item));
    concepto->setListIndex(0);
    RutinasDorsel::PropongoMesAnterior(
        *m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha")),
        *m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha")));
    tipo->setListIndex(0);
    // Applied by hand because the signals are connected further down and QComboBox::activated does
    // not fire for changes made by code.
    CambioTipo();
    RutinasGenerales::InicializoFormulario(this);
    connect(tipo, &QComboBox::activated, this, &FRMSoporteMagneticoClt::CambioTipo);
    connect(comboSoporte(*m_campos, "COMProvincia"), &QComboBox::activated, this,
            &FRMSoporteMagneticoClt::CambioJurisdiccion);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMSoporteMagneticoClt::Acepto);
}

FRMSoporteMagneticoClt::~FRMSoporteMagneticoClt() = default;

// Trimmed, since the kind is compared exactly with "A" and these values go on to the
// SoporteClientes rules.
QString FRMSoporteMagneticoClt::valor(const char *nombre) const
{
    return comboSoporte(*m_campos, nombre)->Valor().trimmed();
}

// The list depends on the kind, so the kind must already be selected. The first two characters of
// the company's province are proposed, and the first row when that leaves nothing selected.
void FRMSoporteMagneticoClt::cargoJurisdicciones()
{
    auto *provincia = comboSoporte(*m_campos, "COMProvincia");
    provincia->Clear();
    for (const QString &item : SoporteClientes::Jurisdicciones(valor("COMTipo")))
        provincia->AddItem(item);
    provincia->setValor(DatosGenerales.CodigoProvincia.left(2));
    if (provincia->ListIndex() < 0)
        provincia->setListIndex(0);
}

void FRMSoporteMagneticoClt::habilito()
{
    const SoporteClientes::Habilitacion h =
        SoporteClientes::Habilito(valor("COMTipo"), valor("COMProvincia"));
    m_campos->Marco(kMarcoRegimen)->setEnabled(h.regimen);
    m_campos->Marco(kMarcoJurisdiccion)->setEnabled(h.jurisdiccion);
    // The concept has a flag of its own, so it can be disabled while the province beside it stays
    // open.
    m_campos->Control(QStringLiteral("COMConcepto"))->setEnabled(h.concepto);
}

// The order matters: the jurisdictions are reloaded before the regime is asked for, because that
// answer depends on the province now selected. CambioJurisdiccion comes last, as it may replace
// the regime and then updates the enabled state.
void FRMSoporteMagneticoClt::CambioTipo()
{
    const QString tipo = valor("COMTipo");
    m_campos->setValor(QStringLiteral("TXTPath"),
                       tipo == QLatin1String("A") ? SoporteClientes::CarpetaDGI() : m_carpeta);
    cargoJurisdicciones();
    m_campos->setValor(QStringLiteral("TXTCodigo"),
                       SoporteClientes::RegimenDelTipo(tipo, valor("COMProvincia")));
    CambioJurisdiccion();
}

void FRMSoporteMagneticoClt::CambioJurisdiccion()
{
    // No value leaves the code as it stands, while a value, even an empty one, replaces it.
    if (const std::optional<QString> regimen =
            SoporteClientes::RegimenDeLaJurisdiccion(valor("COMTipo"), valor("COMProvincia")))
        m_campos->setValor(QStringLiteral("TXTCodigo"), *regimen);
    habilito();
}

// Everything that can stop the run comes before the folder is stored: the period, the regime, the
// branch picker and the listing's output. Past that point the request is built from local objects
// that must last until the run returns.
void FRMSoporteMagneticoClt::Acepto()
{
    auto *desde = m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha"));
    if (!CorridaListado::ControloPeriodo(*this, *desde, *hasta))
        return;
    const QString tipo = valor("COMTipo");
    const QString jurisdiccion = valor("COMProvincia");
    const SoporteClientes::Habilitacion h = SoporteClientes::Habilito(tipo, jurisdiccion);
    QString regimen = m_campos->Valor(QStringLiteral("TXTCodigo")).toString().trimmed();
    // A required code is padded, "8" to "008", and shown so in the field. When the kind takes
    // none, the text is passed on as typed, neither demanded nor padded.
    if (h.regimen) {
        if (regimen.isEmpty()) {
            RutinasGenerales::DoyFoco(m_campos->Control(QStringLiteral("TXTCodigo")));
            return;
        }
        regimen = regimen.rightJustified(3, u'0');
        m_campos->setValor(QStringLiteral("TXTCodigo"), regimen);
    }
    QString carpeta = m_campos->Valor(QStringLiteral("TXTPath")).toString().trimmed();
    // The path must end in a slash, so "C:/datos" becomes "C:/datos/". An empty path is left
    // empty, because adding the slash would turn it into the root.
    if (!carpeta.isEmpty() && !carpeta.endsWith(u'/'))
        carpeta += u'/';
    m_campos->setValor(QStringLiteral("TXTPath"), carpeta);
    QStringList sucursales;
    if (tipo == QLatin1String("A")) {
        const QString elegidas = FRMSMSucursal::Elijo(this);
        // Empty means the picker was cancelled, and the window stays open with nothing stored.
        if (elegidas.isEmpty())
            return;
        // "0001/0003/" gives 0001 and 0003; skipping empty parts drops the piece after the last
        // slash. For the other kinds the list stays empty.
        sucursales = elegidas.split(u'/', Qt::SkipEmptyParts);
    }
    RegistroListado listado;
    const bool conListado = m_campos->Valor(QStringLiteral("CHKListaAsiento")).toBool();
    // Opened after the picker, so cancelling there leaves no output open.
    if (conListado && !CorridaListado::AbroSalida(*this, listado, QStringLiteral("PAWI")))
        return;
    RutinasGenerales::GraboParametro(kCarpetaSoporteClientes, carpeta);
    m_carpeta = carpeta;

    SoporteClientes::Pedido p;
    p.desde = desde->Valor();
    p.hasta = hasta->Valor();
    p.carpeta = carpeta;
    p.sucursales = sucursales;
    p.regimen = regimen;
    p.concepto = valor("COMConcepto");
    p.solicitud = QDateTime::currentDateTime();
    p.titulo = windowTitle();
    p.marcaDecimal = FormaPlana::MarcaDecimalEmpresa();
    const std::unique_ptr<ControlSoporte> control =
        SoporteClientes::ControlDelTipo(tipo, jurisdiccion, p, conListado ? &listado : nullptr);
    // The request only borrows the listing; `control` owns it and must live until the run and the
    // closing below are over.
    p.control = control.get();
    ArchivosDeSalida archivos(windowTitle());
    ResumenArchivos resumen;
    // Starts as failed, so a run that never assigns a result is not taken for a finished one.
    SoporteClientes::Resultado resultado = SoporteClientes::Resultado::Fallido;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // Answers true to go on and false to cancel. The question is put only after a cancellation
        // was requested, and anything but Si, with No as the default, lets the run continue.
        const auto avance = [&](int hecho, int total) {
            m_barra->setMaximum(total);
            m_barra->setValue(hecho);
            return !(cancelacionPedida() &&
                     Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?"),
                                      Dialogos::Icono::Pregunta, windowTitle(),
                                      Dialogos::Botones::SiNo,
                                      Dialogos::Respuesta::No) == Dialogos::Respuesta::Si);
        };
        resultado =
            SoporteClientes::GeneroSoporte(tipo, jurisdiccion, p, archivos, resumen, avance);
    });
    const bool hecho = resultado == SoporteClientes::Resultado::Hecho;
    // Closed after failed and cancelled runs too; the listing counts as good only when the run is
    // done and lines were printed.
    if (conListado)
        PaginasListado::Termino(listado, hecho && control->Impreso());
    m_barra->setValue(0);
    if (hecho) {
        // The dialog gets the summary through shared parameters, so they are filled before it
        // opens and cleared after.
        resumen.LlenoParametros();
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
}
