/*
 * Captures the serial numbers and expiry dates of a product entering stock, on a table of cells
 * laid over the caller's slots. Cargo copies the entry into the table, where serials are typed,
 * looked up or generated, and Devuelvo copies the table back on accepting and on cancelling alike.
 * A typed or looked-up cell passes through ControloCelda at once, while generated ones wait for
 * SerieRechazada when the dialog is accepted; both rest on Motivo. The dialog keeps a reference to
 * the caller's entry, which must outlive it.
 */
#include "FRMCierreOrdenesSeries.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "ClsNroserie.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "FRMConsVarias.h"
#include "GrillaArreglo.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaArreglo.h"
#include "TablaDeCampos.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace SeriesCierre {

namespace {

// Serials sit in columns 0 and 2, their expiry dates in 1 and 3; the loops that step columns by
// two rely on this.
bool EsSerie(int columna)
{
    return columna % 2 == 0;
}

// A serial that would enter stock: repeated in another serial cell or already held.
QString Motivo(const ArregloLineas &tabla, int fila, int columna, const QString &serie,
               const QString &articulo, const QString &modo)
{
    // The cell under check is skipped, or a serial already written to the table would clash with
    // itself. This lets consultoSeries store its choice first and check it afterwards.
    for (int f = 0; f < tabla.Filas(); ++f)
        for (int c = 0; c < tabla.Columnas(); c += 2)
            if (!(f == fila && c == columna) && tabla(f, c).trimmed() == serie)
                return QStringLiteral("Número de Serie Duplicado");
    ClsNroserie unidad;
    unidad.setConexionActiva(Gestion());
    const bool existe = unidad.Leer(articulo.trimmed(), serie);
    // In mode "E" an existing serial is the refusal, and the answer is given here, so the tests
    // further down concern the other modes alone.
    if (modo == QLatin1String("E"))
        return existe ? QStringLiteral("Número de Serie Existente") : QString();
    if (!existe)
        return QStringLiteral("Número de Serie Inexistente");
    // A unit counts as gone out when COMSALIDA is filled and FECSALIDA is a valid date; with one
    // of them missing it is still available.
    if (!unidad.COMSALIDA().trimmed().isEmpty() && unidad.FECSALIDA().isValid())
        return QStringLiteral("Número de Serie No Disponible");
    return {};
}

} // namespace

void Cargo(ArregloLineas &tabla, const CierreOrdenes::EntradaSeries &e)
{
    // Slots run across a row before going down: slot 5 lands in row 2, its serial in column 2 and
    // its date in column 3.
    for (int j = 0; j < CierreOrdenes::kMaximoSeries; ++j) {
        tabla(j / 2, 2 * (j % 2)) = e.series[std::size_t(j)].trimmed();
        tabla(j / 2, 2 * (j % 2) + 1) = e.fechas[std::size_t(j)].trimmed();
    }
}

void Devuelvo(const ArregloLineas &tabla, CierreOrdenes::EntradaSeries &e)
{
    // Blank cells are written back too, so a serial removed from the grid is also removed from the
    // entry.
    for (int j = 0; j < CierreOrdenes::kMaximoSeries; ++j) {
        e.series[std::size_t(j)] = tabla(j / 2, 2 * (j % 2)).trimmed();
        e.fechas[std::size_t(j)] = tabla(j / 2, 2 * (j % 2) + 1).trimmed();
    }
}

bool ControloCelda(ArregloLineas &tabla, int fila, int columna, QString &texto,
                   const QString &articulo, const QString &modo, const QString &titulo)
{
    texto = texto.trimmed();
    // A blank cell passes, in serial and date columns alike; whether enough serials are present is
    // left to Acepto.
    if (texto.isEmpty())
        return true;
    if (!EsSerie(columna)) {
        bool valida = false;
        qint16 codigo = 0;
        RutinasGenerales::ValidoFecha(texto, valida, codigo);
        return valida;
    }
    // Cut before the check, so that the duplicate and database tests see the text that will be
    // kept.
    texto = texto.left(CierreOrdenes::kLargoSerie);
    const QString motivo = Motivo(tabla, fila, columna, texto, articulo, modo);
    if (motivo.isEmpty())
        return true;
    Dialogos::MsgBox(motivo, Dialogos::Icono::Critico, titulo);
    // Both the edited text and the stored cell are emptied, or the refused serial would stay in
    // the one left out.
    texto.clear();
    tabla(fila, columna).clear();
    return false;
}

void Genero(ArregloLineas &tabla, const QString &primera, int cantidad, const QString &fecha)
{
    // The whole table is wiped first, typed serials and dates included, so a shorter run leaves
    // nothing of an earlier one behind.
    for (int f = 0; f < tabla.Filas(); ++f)
        tabla.VacioFila(f);
    const QString inicio = primera.trimmed();
    const qsizetype ancho = inicio.size();
    // A first serial that is not a number counts from 0.
    const qlonglong base = inicio.toLongLong();
    // The cap keeps k / 2 within the table's 20 rows; a quantity of 0 fills nothing.
    for (int k = 0; k < qMin(cantidad, CierreOrdenes::kMaximoSeries); ++k) {
        // The zeros in front and the cut from the right give the width of the first serial: from
        // "0098" a quantity of 3 yields "0098", "0099" and "0100".
        tabla(k / 2, 2 * (k % 2)) =
            QString(QString(16, QLatin1Char('0')) + QString::number(base + k)).right(ancho);
        if (!fecha.trimmed().isEmpty())
            tabla(k / 2, 2 * (k % 2) + 1) = fecha.trimmed();
    }
}

int Cuento(const ArregloLineas &tabla)
{
    int n = 0;
    for (int f = 0; f < tabla.Filas(); ++f)
        for (int c = 0; c < tabla.Columnas(); c += 2)
            n += tabla(f, c).trimmed().isEmpty() ? 0 : 1;
    return n;
}

QString SerieRechazada(const ArregloLineas &tabla, const QString &articulo)
{
    // Cells are read row by row, so of two equal serials the one met first is reported. A filled
    // cell costs a database read unless the table already repeats it.
    for (int f = 0; f < tabla.Filas(); ++f)
        for (int c = 0; c < tabla.Columnas(); c += 2) {
            const QString serie = tabla(f, c).trimmed();
            if (serie.isEmpty())
                continue;
            const QString motivo = Motivo(tabla, f, c, serie, articulo, QStringLiteral("E"));
            if (!motivo.isEmpty())
                return motivo + QStringLiteral(": ") + serie;
        }
    return {};
}

} // namespace SeriesCierre

FRMCierreOrdenesSeries::FRMCierreOrdenesSeries(CierreOrdenes::EntradaSeries &entrada,
                                               QWidget *padre)
    : QDialog(padre), m_entrada(entrada), m_grilla(new GrillaArreglo(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMCierreOrdenesSeries"));
    setWindowTitle(QStringLiteral("Números de Serie"));
    m_grilla->setObjectName(QStringLiteral("TBLNumeroSerie"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    for (const char *c :
         {"Número de Serie", "Fecha Vencimiento", "Número de Serie", "Fecha Vencimiento"})
        m_grilla->AgregoColumna({.Caption = QString::fromUtf8(c), .Width = 1900});
    m_grilla->Enlazo(&m_tabla);
    using Campos::Tipo;
    std::vector<Campos::Campo> campos;
    const char *const rotulos[] = {"Artículo", "Descripción", "Cantidad"};
    for (int i = 0; i < 3; ++i) {
        campos.push_back({.nombre = QStringLiteral("ROTLabel1_") + QString::number(i),
                          .etiqueta = QString::fromUtf8(rotulos[i]),
                          .tipo = Tipo::Rotulo});
        campos.push_back({.nombre = QStringLiteral("Label1_") + QString::number(i),
                          .tipo = Tipo::Propio,
                          .alLado = true,
                          .crear = [] { return new QLabel; },
                          .enCelda = true});
    }
    // The grid already exists with its columns and its table, so the field table is handed that
    // same widget.
    campos.push_back({.nombre = QStringLiteral("TBLNumeroSerie"),
                      .tipo = Tipo::Propio,
                      .crear = [this] { return m_grilla; },
                      .celdas = 4,
                      .enCelda = true});
    campos.push_back({.nombre = QStringLiteral("TXTSerie"),
                      .etiqueta = QStringLiteral("Primer &Número"),
                      .largo = CierreOrdenes::kLargoSerie,
                      .marco = QStringLiteral("Car&ga Automática")});
    campos.push_back({.nombre = QStringLiteral("TXTFechaVto"),
                      .etiqueta = QStringLiteral("&Vencimiento"),
                      .tipo = Tipo::Fecha,
                      .alLado = true,
                      .marco = QStringLiteral("Car&ga Automática")});
    campos.push_back({.nombre = QStringLiteral("CMDEjecutar"),
                      .etiqueta = QStringLiteral("E&jecutar"),
                      .tipo = Tipo::Boton,
                      .alLado = true,
                      .marco = QStringLiteral("Car&ga Automática")});
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(Botonera(m_aceptar, m_cancelar));
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, m_cancelar);

    qobject_cast<QLabel *>(Control(QStringLiteral("Label1_0")))->setText(entrada.articulo);
    qobject_cast<QLabel *>(Control(QStringLiteral("Label1_1")))->setText(entrada.descripcion);
    qobject_cast<QLabel *>(Control(QStringLiteral("Label1_2")))
        ->setText(QString::number(entrada.cantidad));
    // The proposed expiry is taken out of the entry, which is left with an empty one: reopening
    // the dialog on the same entry proposes no date.
    m_campos->setValor(QStringLiteral("TXTFechaVto"),
                       QDate::fromString(std::exchange(m_entrada.vencimiento, QString()),
                                         QStringLiteral("ddMMyyyy")));
    SeriesCierre::Cargo(m_tabla, entrada);
    m_grilla->Refresco();
    m_grilla->setControlCelda([this](int fila, int columna, QString &texto) {
        return SeriesCierre::ControloCelda(m_tabla, fila, columna, texto, m_entrada.articulo,
                                           QStringLiteral("E"), windowTitle());
    });
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grilla, QStringLiteral("Cierre Ordenes Series"),
                                     [this] { consultoSeries(); });
    connect(qobject_cast<QPushButton *>(Control(QStringLiteral("CMDEjecutar"))),
            &QPushButton::clicked, this, &FRMCierreOrdenesSeries::Ejecuto);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMCierreOrdenesSeries::Acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMCierreOrdenesSeries::Cancelo);
}

FRMCierreOrdenesSeries::~FRMCierreOrdenesSeries() = default;

QWidget *FRMCierreOrdenesSeries::Control(const QString &nombre) const
{
    if (QWidget *w = m_campos->Control(nombre))
        return w;
    // The bottom buttons are made apart from the field table, so they are found by object name.
    return findChild<QWidget *>(nombre);
}

void FRMCierreOrdenesSeries::consultoSeries()
{
    const int columna = m_grilla->ColumnaActual();
    // The lookup offers serials, so it does nothing from a date column or without a current cell.
    if (columna < 0 || columna % 2 != 0)
        return;
    const int fila = qMax(0, m_grilla->FilaActual());
    QString elegida = FRMConsVarias::Consulto(this, QStringLiteral("SERIE"),
                                              QStringLiteral("ER") +
                                                  m_entrada.articulo.trimmed().leftJustified(20))
                          .trimmed();
    if (elegida.isEmpty())
        return;
    m_tabla(fila, columna) = elegida;
    const bool pasa = SeriesCierre::ControloCelda(
        m_tabla, fila, columna, elegida, m_entrada.articulo, QStringLiteral("E"), windowTitle());
    // Written a second time because the check may have cut the text to length, or emptied it on
    // refusal.
    m_tabla(fila, columna) = elegida;
    m_grilla->Refresco();
    // An accepted serial moves on to its expiry; a refused one leaves the cursor where it was.
    m_grilla->setCeldaActual(fila, pasa ? columna + 1 : columna);
}

void FRMCierreOrdenesSeries::Ejecuto()
{
    const QString primera = m_campos->Valor(QStringLiteral("TXTSerie")).toString();
    if (primera.trimmed().isEmpty()) {
        RutinasGenerales::DoyFoco(Control(QStringLiteral("TXTSerie")));
        return;
    }
    const QDate fecha = m_campos->Valor(QStringLiteral("TXTFechaVto")).toDate();
    SeriesCierre::Genero(m_tabla, primera, m_entrada.cantidad,
                         fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy"))
                                         : QString());
    m_grilla->Refresco();
    m_aceptar->setFocus(Qt::OtherFocusReason);
}

void FRMCierreOrdenesSeries::Acepto()
{
    // The count comes first because it needs no database; it must equal the quantity exactly,
    // neither fewer nor more.
    if (SeriesCierre::Cuento(m_tabla) != m_entrada.cantidad) {
        Dialogos::MsgBox(QStringLiteral("Números de serie Ingresados\nNo coinciden con la "
                                        "cantidad."),
                         Dialogos::Icono::Critico, windowTitle());
        m_grilla->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Generated serials were never checked one by one: a repeated or held one stops here.
    const QString rechazada = SeriesCierre::SerieRechazada(m_tabla, m_entrada.articulo);
    if (!rechazada.isEmpty()) {
        Dialogos::MsgBox(rechazada, Dialogos::Icono::Critico, windowTitle());
        m_grilla->setFocus(Qt::OtherFocusReason);
        return;
    }
    SeriesCierre::Devuelvo(m_tabla, m_entrada);
    accept();
}

void FRMCierreOrdenesSeries::Cancelo()
{
    // The table goes back unchecked on cancelling as well, so what was typed reappears if the same
    // entry is opened again. The rejected result is what tells the caller that these serials were
    // not accepted.
    SeriesCierre::Devuelvo(m_tabla, m_entrada);
    reject();
}
