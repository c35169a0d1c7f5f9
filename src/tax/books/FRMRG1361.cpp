#include "FRMRG1361.h"

#include "ComboMultiColumna.h"
#include "CorridaEnLote.h"
#include "CorridaListado.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "SoporteRG1361.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

using Campos::Tipo;

// The folder the files were last written to.
const QString kParametroCarpeta = QStringLiteral("00143");

std::vector<Campos::Campo> camposRG1361()
{
    const QString periodo = QStringLiteral("Período de declaración");
    return {
        {.nombre = QStringLiteral("TXTMes"),
         .etiqueta = QStringLiteral("&Mes"),
         .largo = 2,
         .marco = periodo},
        {.nombre = QStringLiteral("TXTAnio"),
         .etiqueta = QStringLiteral("Añ&o"),
         .largo = 4,
         .alLado = true,
         .marco = periodo},
        {.nombre = QStringLiteral("COMSucursal"),
         .tipo = Tipo::Combo,
         .marco = QStringLiteral("&Sucursal")},
        {.nombre = QStringLiteral("CHKVentas"),
         .etiqueta = QStringLiteral("Soporte &Ventas"),
         .tipo = Tipo::Casilla},
        {.nombre = QStringLiteral("CHKCompras"),
         .etiqueta = QStringLiteral("Soporte C&ompras"),
         .tipo = Tipo::Casilla,
         .alLado = true},
        {.nombre = QStringLiteral("CHKListaAsiento"),
         .etiqueta = QStringLiteral("&Listar Soporte"),
         .tipo = Tipo::Casilla,
         .alLado = true},
        {.nombre = QStringLiteral("TXTPath"),
         .marco = QStringLiteral("&Ubicación de los archivos a generar")},
    };
}

} // namespace

FRMRG1361::FRMRG1361(QWidget *padre)
    : VentanaCorrida(padre, QStringLiteral("FRMRG1361"), SoporteRG1361::kTitulo,
                     QStringLiteral("PANEL")),
      m_campos(std::make_unique<Campos::Tabla>(m_panel, camposRG1361())),
      m_proceso(new QLabel(this)),
      m_avance(DisposicionConAvance(m_campos->Disposicion(), m_proceso))
{
    m_campos->Habilito(Campos::Nuevo);
    m_proceso->setObjectName(QStringLiteral("LBLProceso"));

    const QString carpeta = RutinasGenerales::LeoParametro(kParametroCarpeta);
    m_campos->setValor(QStringLiteral("TXTPath"),
                       carpeta.isEmpty() ? DirectorioEmpresaActual : carpeta);
    // The month before this one (December of last year in January).
    const QDate anterior = QDate::currentDate().addMonths(-1);
    m_campos->setValor(QStringLiteral("TXTMes"),
                       QString::number(anterior.month()).rightJustified(2, u'0'));
    m_campos->setValor(QStringLiteral("TXTAnio"), QString::number(anterior.year()));
    m_campos->setValor(QStringLiteral("CHKVentas"), true);
    m_campos->setValor(QStringLiteral("CHKCompras"), true);
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, {});
    sucursal->AddItem(QStringLiteral(";Todas"));
    sucursal->setListIndex(0);
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMRG1361::Acepto);
}

FRMRG1361::~FRMRG1361() = default;

void FRMRG1361::Acepto()
{
    const QString anio = m_campos->Valor(QStringLiteral("TXTAnio")).toString().trimmed();
    if (anio.size() != 4) {
        Dialogos::MsgBox(QStringLiteral("El año ingesado no tiene 4 digitos"),
                         Dialogos::Icono::Informacion, windowTitle());
        RutinasGenerales::DoyFoco(m_campos->Control(QStringLiteral("TXTAnio")));
        return;
    }
    const QString mes = QString(QStringLiteral("00") +
                                m_campos->Valor(QStringLiteral("TXTMes")).toString().trimmed())
                            .right(2);
    m_campos->setValor(QStringLiteral("TXTMes"), mes);
    // "13" would be taken as January of the next year.
    if (mes.toInt() < 1 || mes.toInt() > 12) {
        Dialogos::MsgBox(QStringLiteral("El mes ingresado no es válido."),
                         Dialogos::Icono::Informacion, windowTitle());
        RutinasGenerales::DoyFoco(m_campos->Control(QStringLiteral("TXTMes")));
        return;
    }
    QString carpeta = m_campos->Valor(QStringLiteral("TXTPath")).toString().trimmed();
    if (!carpeta.isEmpty() && !carpeta.endsWith(u'/'))
        carpeta += u'/';
    m_campos->setValor(QStringLiteral("TXTPath"), carpeta);
    RegistroListado listado;
    const bool conListado = m_campos->Valor(QStringLiteral("CHKListaAsiento")).toBool();
    if (conListado && !CorridaListado::AbroSalida(*this, listado, QStringLiteral("PAWI")))
        return;
    RutinasGenerales::GraboParametro(kParametroCarpeta, carpeta);

    SoporteRG1361::Pedido p;
    p.anio = anio.toInt();
    p.mes = mes.toInt();
    p.sucursal =
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"))->Valor().trimmed();
    p.ventas = m_campos->Valor(QStringLiteral("CHKVentas")).toBool();
    p.compras = m_campos->Valor(QStringLiteral("CHKCompras")).toBool();
    p.carpeta = carpeta;
    p.listado = conListado ? &listado : nullptr;
    SoporteRG1361::Resultado resultado;
    bool bien = false;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        const auto cancelo = [&] {
            return cancelacionPedida() &&
                   Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el Proceso ?"),
                                    Dialogos::Icono::Pregunta, windowTitle(),
                                    Dialogos::Botones::SiNo,
                                    Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        };
        const auto avanzo = [this](int hechos, int total) {
            m_avance->setMaximum(std::max(total, 1));
            m_avance->setValue(hechos);
        };
        const auto muestro = [this](const QString &t) {
            m_proceso->setText(t);
            m_avance->setValue(0);
        };
        bien =
            SoporteRG1361::Genero(p, cancelo, resultado, muestro, avanzo) && !resultado.cancelado;
    });
    m_proceso->clear();
    if (bien) {
        resultado.resumen.LlenoParametros();
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
}
