/*
 * Runs the window behind two exports of gross-income files by jurisdiction. The base class builds
 * the fields, turns them into a request and hands it to a writer function; the two classes at the
 * end only supply data and the writer. The kind chosen steers the rest: CambioTipo reloads the
 * jurisdictions and opens or resets the branch by it, and Acepto reads it again to fill the
 * request. The writer runs inside m_corrida, and its summary is shown only when it finished.
 */
#include "VentanaSoporteJurisdicciones.h"

#include "ComboMultiColumna.h"
#include "CorridaEnLote.h"
#include "CorridaListado.h"
#include "EditFecha.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "SoporteSIFERE.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "VentanaArchivosPeriodo.h"
#include "Ventanas.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// The field table names the frame with this text and CambioTipo finds it by the same text, so both
// must use this constant.
const QString kMarcoSucursalJurisdicciones = QStringLiteral("\t&Sucursal");

std::vector<Campos::Campo> camposJurisdicciones(const QString &marcoTipo)
{
    const QString fecha = QStringLiteral("Fecha");
    return {
        Campos::DesdeFecha(fecha),
        Campos::HastaFecha(fecha),
        {.nombre = QStringLiteral("COMSucursal"),
         .tipo = Campos::Tipo::Combo,
         .marco = kMarcoSucursalJurisdicciones},
        {.nombre = QStringLiteral("COMTipo"), .tipo = Campos::Tipo::Combo, .marco = marcoTipo},
        {.nombre = QStringLiteral("CHKListaAsiento"),
         .etiqueta = QStringLiteral("&Listar Soporte"),
         .tipo = Campos::Tipo::Casilla},
        {.nombre = QStringLiteral("COMJurisdiccion"),
         .tipo = Campos::Tipo::Combo,
         .marco = QStringLiteral("&Jurisdicción")},
        {.nombre = QStringLiteral("TXTPath"),
         .marco = QStringLiteral(" &Ubicación del archivo a generar")},
    };
}

} // namespace

// `tipos` needs at least one entry, since tipoElegido falls back on the first.
VentanaSoporteJurisdicciones::VentanaSoporteJurisdicciones(
    QWidget *padre, const QString &nombre, const QString &titulo, const QString &marcoTipo,
    const QString &parametro, std::vector<Tipo> tipos, Escritor escritor)
    : VentanaCorrida(padre, nombre, titulo, QStringLiteral("panel")), m_tipos(std::move(tipos)),
      m_parametro(parametro),
      m_campos(std::make_unique<Campos::Tabla>(m_panel, camposJurisdicciones(marcoTipo))),
      m_escritor(std::move(escritor))
{
    m_campos->Habilito(Campos::Nuevo);
    Disposicion(m_campos->Disposicion());

    const QString carpeta = RutinasGenerales::LeoParametro(m_parametro);
    m_campos->setValor(QStringLiteral("TXTPath"),
                       carpeta.isEmpty() ? DirectorioEmpresaActual : carpeta);
    auto *sucursal = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    RutinasDorsel::CargoComboTablas(*sucursal, QStringLiteral("26"), 4, 20, {});
    // The code before the semicolon is empty, which the request takes as every branch.
    sucursal->AddItem(QStringLiteral(";Todas"));
    sucursal->setListIndex(0);
    auto *tipo = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMTipo"));
    // Rows here are text and then code, as in "Percepciones;C", the reverse of the branch rows;
    // tipoElegido compares the combo's value with the code.
    tipo->ConfiguroColumnas(QStringLiteral(";"), 1, false, 0);
    tipo->setColumnasVisibles(1);
    for (const Tipo &t : m_tipos)
        tipo->AddItem(t.item + u';' + t.codigo);
    tipo->setListIndex(0);
    RutinasDorsel::PropongoMesAnterior(
        *m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha")),
        *m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha")));
    RutinasGenerales::InicializoFormulario(this);
    // Called by hand because `activated` fires only on a choice by the user, not on setListIndex;
    // without it the jurisdictions would start unloaded.
    CambioTipo();
    connect(tipo, &QComboBox::activated, this, &VentanaSoporteJurisdicciones::CambioTipo);
    connect(m_aceptar, &QPushButton::clicked, this, &VentanaSoporteJurisdicciones::Acepto);
}

VentanaSoporteJurisdicciones::~VentanaSoporteJurisdicciones() = default;

// The reference points into m_tipos, which is filled once in the constructor, so it holds for the
// window's life.
const VentanaSoporteJurisdicciones::Tipo &VentanaSoporteJurisdicciones::tipoElegido() const
{
    const QString codigo = m_campos->Valor(QStringLiteral("COMTipo")).toString();
    for (const Tipo &t : m_tipos)
        if (t.codigo == codigo)
            return t;
    return m_tipos.front();
}

void VentanaSoporteJurisdicciones::CambioTipo()
{
    const Tipo &tipo = tipoElegido();
    auto *jurisdiccion = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMJurisdiccion"));
    if (tipo.retenciones) {
        RutinasDorsel::CargoComboJurisdicciones(*jurisdiccion, false, true, false);
    } else {
        jurisdiccion->Clear();
        RutinasDorsel::CargoComboTablas(*jurisdiccion, QStringLiteral("03"), 2, 20, {});
        jurisdiccion->AddItem(QStringLiteral(";Todas las Provincias"));
        jurisdiccion->setListIndex(0);
    }
    m_campos->Marco(kMarcoSucursalJurisdicciones)->setEnabled(tipo.porSucursal);
    // Acepto sends no branch for such a kind, so the disabled combo goes back to its first row
    // instead of showing a choice that would not count.
    if (!tipo.porSucursal)
        m_campos->Control<ComboMultiColumna>(QStringLiteral("COMSucursal"))->setListIndex(0);
}

void VentanaSoporteJurisdicciones::Acepto()
{
    auto &desde = *m_campos->Control<EditFecha>(QStringLiteral("TXTDesdeFecha"));
    auto &hasta = *m_campos->Control<EditFecha>(QStringLiteral("TXTHastaFecha"));
    if (!CorridaListado::ControloPeriodo(*this, desde, hasta))
        return;
    SalidaDeArchivos salida;
    if (!LeoSalidaDeArchivos(*this, *m_campos, m_parametro, salida))
        return;

    const Tipo &tipo = tipoElegido();
    SoporteSIRCAR::Pedido p;
    p.desde = desde.Valor();
    p.hasta = hasta.Valor();
    p.tipo = tipo.codigo;
    p.jurisdiccion = m_campos->Valor(QStringLiteral("COMJurisdiccion")).toString().trimmed();
    p.sucursal = tipo.porSucursal
                     ? m_campos->Valor(QStringLiteral("COMSucursal")).toString().trimmed()
                     : QString();
    p.carpeta = salida.carpeta;
    p.titulo = windowTitle();
    if (salida.conListado) {
        auto *jurisdicciones =
            m_campos->Control<ComboMultiColumna>(QStringLiteral("COMJurisdiccion"));
        // The listing's heading wants the text without the code: ";Todas las Provincias" gives
        // "Todas las Provincias", and a row with no semicolon is taken whole.
        const QString item = jurisdicciones->List(jurisdicciones->ListIndex());
        // Only borrowed: `salida` owns the listing and has to outlive the run, as this local does.
        p.listado = &salida.listado;
        p.tipoTexto = tipo.item;
        p.jurisdiccionTexto = (item.contains(u';') ? item.section(u';', 1, 1) : item).trimmed();
    }
    SoporteSIRCAR::Resultado resultado;
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // Captures `cancelacionPedida` by reference, a parameter of the enclosing lambda, so the
        // request's callback may be called only while the writer runs.
        p.pidioCancelar = [&] {
            return CorridaEnLote::CancelacionConfirmada(
                cancelacionPedida, windowTitle(),
                QStringLiteral("Está seguro que desea cancelar el proceso ?."));
        };
        resultado = m_escritor(p);
    });
    // `resultado` starts as Cancelado, so a run that does not reach its end opens no summary. The
    // figures travel to the dialog through the shared parameters, filled before it opens and
    // cleared afterwards.
    if (resultado.fin == SoporteSIRCAR::Fin::Terminado) {
        resultado.resumen.LlenoParametros();
        Ventanas::AbroDialogo(this, QStringLiteral("FRMSoporteMagneticoResumen"));
        RutinasGenerales::LimpioParametros();
    }
}

// The two flags of each row are the withholding jurisdictions and the branch. Only "B" lists the
// former, and "C" takes no branch, so its request goes out with an empty one.
FRMSIRCAR::FRMSIRCAR(QWidget *padre)
    : VentanaSoporteJurisdicciones(
          padre, QStringLiteral("FRMSIRCAR"), QStringLiteral("S.I.R.C.A.R."),
          QStringLiteral("&Tipo de Régimen"), QStringLiteral("00142"),
          {{QStringLiteral("Determinativo de Percepciones"), QStringLiteral("A"), false, true},
           {QStringLiteral("Determinativo de Retenciones"), QStringLiteral("B"), true, true},
           {QStringLiteral("Informativo de Percepciones"), QStringLiteral("C"), false, false}},
          &SoporteSIRCAR::Genero)
{
}

// Here "C" lists provinces without a branch and "D" the withholding jurisdictions with one.
FRMSIFERE::FRMSIFERE(QWidget *padre)
    : VentanaSoporteJurisdicciones(
          padre, QStringLiteral("FRMSIFERE"), QStringLiteral("Si.Fe.Re."),
          QStringLiteral("&Tipo de Soporte"), QStringLiteral("00146"),
          {{QStringLiteral("Percepciones"), QStringLiteral("C"), false, false},
           {QStringLiteral("Retenciones"), QStringLiteral("D"), true, true}},
          &SoporteSIFERE::Genero)
{
}
