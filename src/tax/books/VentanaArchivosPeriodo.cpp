/*
 * Reads a period and a folder from a window, runs the derived window's Genero with progress and a
 * confirmed cancel, and shows the summary of the files when it ends well. Acepto drives it in
 * order: LeoPeriodo, then LeoSalidaDeArchivos, then the run inside m_corrida, and a false from
 * either of the first two ends it before anything is written. The fields are found by name, so the
 * names in the derived window's field list are the contract with this code. The free functions
 * work on a field table passed to them and so also serve windows outside this class.
 */
#include "VentanaArchivosPeriodo.h"

#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "ResumenArchivos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

// The initialisers depend on the declaration order: m_avance is built from the layout of m_campos
// and from m_proceso, so both must be declared before it.
VentanaArchivosPeriodo::VentanaArchivosPeriodo(QWidget *padre, const QString &nombre,
                                               const QString &titulo,
                                               std::vector<Campos::Campo> campos, QString parametro)
    : VentanaCorrida(padre, nombre, titulo, QStringLiteral("PANEL")),
      m_campos(std::make_unique<Campos::Tabla>(m_panel, std::move(campos))),
      m_parametro(std::move(parametro)), m_proceso(new QLabel(this)),
      m_avance(DisposicionConAvance(m_campos->Disposicion(), m_proceso))
{
    m_campos->Habilito(Campos::Nuevo);
    m_proceso->setObjectName(QStringLiteral("LBLProceso"));
    const QString carpeta = RutinasGenerales::LeoParametro(m_parametro);
    m_campos->setValor(QStringLiteral("TXTPath"),
                       carpeta.isEmpty() ? DirectorioEmpresaActual : carpeta);
    // A window that reads another kind of period has no "TXTMes" and gets no proposal. One that
    // has it needs "TXTAnio" too, as PropongoMes fills both.
    if (m_campos->Control(QStringLiteral("TXTMes")))
        PropongoMes(*m_campos);
    connect(m_aceptar, &QPushButton::clicked, this, &VentanaArchivosPeriodo::Acepto);
}

VentanaArchivosPeriodo::~VentanaArchivosPeriodo() = default;

std::vector<Campos::Campo> CamposCondicionYMes()
{
    const QString periodo = QStringLiteral("Período de declaración");
    return {{.nombre = QStringLiteral("OPTCondicion"),
             .tipo = Campos::Tipo::Opciones,
             .marco = QStringLiteral("Condición")},
            {.nombre = QStringLiteral("TXTAnio"),
             .etiqueta = QStringLiteral("Añ&o"),
             .largo = 4,
             .marco = periodo},
            {.nombre = QStringLiteral("TXTMes"),
             .etiqueta = QStringLiteral("&Mes"),
             .largo = 2,
             .alLado = true,
             .marco = periodo}};
}

// Same field names as in CamposCondicionYMes, only in the other order, so LeoMes and PropongoMes
// work with either list.
std::vector<Campos::Campo> CamposMes()
{
    const QString periodo = QStringLiteral("Período de declaración");
    return {{.nombre = QStringLiteral("TXTMes"),
             .etiqueta = QStringLiteral("&Mes"),
             .largo = 2,
             .marco = periodo},
            {.nombre = QStringLiteral("TXTAnio"),
             .etiqueta = QStringLiteral("Añ&o"),
             .largo = 4,
             .alLado = true,
             .marco = periodo}};
}

// The order of the items is part of the result: Condicion turns the position into the code.
void VentanaArchivosPeriodo::PreparoCondicion()
{
    auto *condicion = m_campos->Control<ListaOpciones>(QStringLiteral("OPTCondicion"));
    condicion->AddItem(QStringLiteral("Original"));
    condicion->AddItem(QStringLiteral("Rectificativa"));
    condicion->setListIndex(0);
}

// The window's field list must hold both check boxes and the combo; the combo is used without a
// null check.
void VentanaArchivosPeriodo::PreparoLadosYSucursal()
{
    m_campos->setValor(QStringLiteral("CHKVentas"), true);
    m_campos->setValor(QStringLiteral("CHKCompras"), true);
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, {});
    sucursal->AddItem(QStringLiteral(";Todas"));
    sucursal->setListIndex(0);
}

// Position plus one: "Original" at 0 gives "1", "Rectificativa" at 1 gives "2".
QString VentanaArchivosPeriodo::Condicion() const
{
    return QString::number(
        m_campos->Control<ListaOpciones>(QStringLiteral("OPTCondicion"))->ListIndex() + 1);
}

bool LeoMes(QWidget &ventana, Campos::Tabla &campos, int &anio, int &mes)
{
    const QString a = campos.Valor(QStringLiteral("TXTAnio")).toString().trimmed();
    if (a.size() != 4) {
        Dialogos::MsgBox(QStringLiteral("El año ingesado no tiene 4 digitos"),
                         Dialogos::Icono::Informacion, ventana.windowTitle());
        RutinasGenerales::DoyFoco(campos.Control(QStringLiteral("TXTAnio")));
        return false;
    }
    // Pads by prefixing "00" and keeping the last two characters: "3" becomes "003" and then "03";
    // an empty field becomes "00", which the range check below refuses.
    const QString m =
        QString(QStringLiteral("00") + campos.Valor(QStringLiteral("TXTMes")).toString().trimmed())
            .right(2);
    campos.setValor(QStringLiteral("TXTMes"), m);
    // "13" would be taken as January of the next year.
    bool numerico = false;
    // `mes` is written before it is checked, and `anio` only on success, so neither may be used
    // after a false.
    mes = m.toInt(&numerico);
    if (!numerico || mes < 1 || mes > 12) {
        Dialogos::MsgBox(QStringLiteral("El mes ingresado no es válido."),
                         Dialogos::Icono::Informacion, ventana.windowTitle());
        RutinasGenerales::DoyFoco(campos.Control(QStringLiteral("TXTMes")));
        return false;
    }
    anio = a.toInt();
    return true;
}

void PropongoMes(Campos::Tabla &campos)
{
    // Going back through the date carries the year along: from January 2024 it gives December
    // 2023. A day missing in the shorter month is clamped by QDate, which does no harm as only
    // month and year are used.
    const QDate anterior = QDate::currentDate().addMonths(-1);
    campos.setValor(QStringLiteral("TXTMes"),
                    QString::number(anterior.month()).rightJustified(2, u'0'));
    campos.setValor(QStringLiteral("TXTAnio"), QString::number(anterior.year()));
}

bool VentanaArchivosPeriodo::LeoPeriodo(Corrida &c)
{
    if (!LeoMes(*this, *m_campos, c.anio, c.mes))
        return false;
    c.desde = QDate(c.anio, c.mes, 1);
    // One month on and one day back finds the last day whatever the month's length: 1 February
    // 2024 gives 29 February.
    c.hasta = c.desde.addMonths(1).addDays(-1);
    return true;
}

bool LeoSalidaDeArchivos(QWidget &ventana, Campos::Tabla &campos, const QString &parametro,
                         SalidaDeArchivos &salida)
{
    salida.carpeta = campos.Valor(QStringLiteral("TXTPath")).toString().trimmed();
    // An empty folder stays empty and means the current one; adding "/" to it would point at the
    // root.
    if (!salida.carpeta.isEmpty() && !salida.carpeta.endsWith(u'/'))
        salida.carpeta += u'/';
    campos.setValor(QStringLiteral("TXTPath"), salida.carpeta);
    salida.conListado = campos.Valor(QStringLiteral("CHKListaAsiento")).toBool();
    if (salida.conListado &&
        !CorridaListado::AbroSalida(ventana, salida.listado, QStringLiteral("PAWI")))
        return false;
    // Kept only after the output options were accepted: giving them up leaves the stored folder as
    // it was, though the field already shows the tidied text.
    RutinasGenerales::GraboParametro(parametro, salida.carpeta);
    return true;
}

void VentanaArchivosPeriodo::Acepto()
{
    Corrida c;
    if (!LeoPeriodo(c))
        return;
    SalidaDeArchivos salida;
    if (!LeoSalidaDeArchivos(*this, *m_campos, m_parametro, salida))
        return;

    c.carpeta = salida.carpeta;
    // Points into the local `salida`, which must live until the run is over.
    c.listado = salida.conListado ? &salida.listado : nullptr;
    c.avance = [this](int hechos, int total) {
        // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so an empty
        // pass gets a maximum of 1.
        m_avance->setMaximum(std::max(total, 1));
        m_avance->setValue(hechos);
    };
    // Each new stage starts the bar again from zero, since the progress is counted per stage.
    c.proceso = [this](const QString &t) {
        m_proceso->setText(t);
        m_avance->setValue(0);
    };
    ResumenArchivos resumen;
    bool bien = false;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // Set here because the cancel request exists only inside Corro; the function holds a
        // reference to it and must not be called after the run.
        c.cancelo = [&] {
            return CorridaEnLote::CancelacionConfirmada(
                cancelacionPedida, windowTitle(),
                QStringLiteral("Está seguro que desea cancelar el Proceso ?"));
        };
        bien = Genero(c, resumen);
    });
    m_proceso->clear();
    if (bien) {
        // The summary reaches the dialog through the shared form parameters: filled before it
        // opens and cleared afterwards, so that the next form does not find them.
        resumen.LlenoParametros();
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
}
