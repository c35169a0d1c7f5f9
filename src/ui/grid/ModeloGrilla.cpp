#include "ModeloGrilla.h"

#include "Dialecto.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "FormatoFecha.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "clsConexion.h"

#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>

using SentenciaGrilla::Tipo;

namespace {

const QString kTituloLectura = QStringLiteral("Leer Grilla");
// Forward-only reads: each page is fetched as it is walked and then dropped by the reader.
constexpr qint16 kSoloAdelante = 0;

// The name a statement answers for a field named with its table ("CLIENTES.NUMERO").
QString sinTabla(const QString &nombre)
{
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    return (punto >= 0 ? nombre.mid(punto + 1) : nombre).trimmed();
}

Tipo tipoDeEsquema(Esquema::Tipo tipo)
{
    switch (tipo) {
    case Esquema::Tipo::Fecha:
        return Tipo::Fecha;
    case Esquema::Tipo::FechaHora:
        return Tipo::FechaHora;
    case Esquema::Tipo::Texto:
        return Tipo::Texto;
    case Esquema::Tipo::Entero:
    case Esquema::Tipo::Doble:
    case Esquema::Tipo::Simple:
    case Esquema::Tipo::Autonumerico:
        return Tipo::Numero;
    }
    return Tipo::Texto;
}

Tipo tipoDeValor(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return Tipo::Fecha;
    case QMetaType::QDateTime:
        return Tipo::FechaHora;
    default:
        return RutinasGenerales::EsNumero(valor) ? Tipo::Numero : Tipo::Texto;
    }
}

// A field as the schema describes it in a table the statement names: its kind (the engines
// that keep dates as text, SQLite, answer no better) and the length of a text, which not every
// engine reports.
// The described tables that the statement names as words, in the schema's order. The statement
// is split into its words once: the schema holds hundreds of tables, and a grid scores of fields.
std::vector<const Esquema::Tabla *> tablasNombradas(const QString &sentencia)
{
    static const QRegularExpression separador(QStringLiteral("\\W+"));
    QSet<QString> palabras;
    for (const QString &palabra : sentencia.toUpper().split(separador, Qt::SkipEmptyParts))
        palabras.insert(palabra);
    std::vector<const Esquema::Tabla *> nombradas;
    for (const Esquema::Tabla &tabla : Esquema::Tablas())
        if (palabras.contains(tabla.nombre.toUpper()))
            nombradas.push_back(&tabla);
    return nombradas;
}

const Esquema::Columna *columnaDescrita(const std::vector<const Esquema::Tabla *> &tablas,
                                        const QString &campo)
{
    for (const Esquema::Tabla *tabla : tablas)
        for (const Esquema::Columna &c : tabla->columnas)
            if (c.nombre.compare(campo, Qt::CaseInsensitive) == 0)
                return &c;
    return nullptr;
}

void informoFallo(const clsConexion &cn, const QString &titulo)
{
    // The connection shows its own errors when it is told to; otherwise they are shown here.
    if (!cn.MostrarErrores)
        Dialogos::MsgBox(RutinasBaseDatos::MensajeError(cn.Error()), Dialogos::Icono::Critico,
                         titulo);
}

} // namespace

QDateTime ModeloGrilla::FechaDelValor(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    const QString t = v.toString().trimmed();
    QDateTime dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(t.left(10), Qt::ISODate), QTime(0, 0));
    return dt;
}

ModeloGrilla::ModeloGrilla(clsConexion &conexion, QObject *parent)
    : QAbstractTableModel(parent), m_conexion(conexion)
{
}

ModeloGrilla::~ModeloGrilla() = default;

void ModeloGrilla::setTamanioPagina(int filas, int paginasRetenidas)
{
    m_filasPorPagina = std::max(filas, 1);
    m_paginasRetenidas = std::max(paginasRetenidas, 2);
}

QString ModeloGrilla::sentenciaOrdenada() const
{
    if (!m_desempate || m_desempate->isEmpty())
        return m_sentencia;
    // The order part stands last: the key columns follow its own terms.
    if (SentenciaGrilla::TieneOrden(m_sentencia))
        return m_sentencia + QStringLiteral(", ") + *m_desempate;
    return m_sentencia + QStringLiteral(" ORDER BY ") + *m_desempate;
}

QString ModeloGrilla::sentenciaPagina() const
{
    if (!m_desempate)
        return m_sentencia;
    return sentenciaOrdenada() + QLatin1Char(' ') + Dialecto::Paginado(m_conexion.TipoDeBase);
}

bool ModeloGrilla::leoPagina(int numero, std::vector<Fila> &filas, AlFallar alFallar) const
{
    Recordset rst;
    QVariantList valores = m_valores;
    if (m_desempate)
        valores << Dialecto::ValoresPaginado(m_conexion.TipoDeBase, numero * m_filasPorPagina,
                                             m_filasPorPagina);
    ++m_paginasLeidas;
    if (alFallar == AlFallar::Termino)
        RutinasBaseDatos::AbroRecordset(rst, sentenciaPagina(), valores, kSoloAdelante,
                                        m_conexion.UbicacionCursor, m_conexion);
    else
        m_conexion.OpenRecordset(sentenciaPagina(), valores, rst, kSoloAdelante,
                                 m_conexion.UbicacionCursor, kTituloLectura);
    if (m_conexion.Fallo()) {
        if (alFallar == AlFallar::Informo)
            informoFallo(m_conexion, kTituloLectura);
        return false;
    }
    filas.clear();
    if (m_desempate)
        filas.reserve(std::size_t(m_filasPorPagina));
    const int campos = rst.FieldCount();
    for (; !rst.Eof(); rst.MoveNext()) {
        Fila fila;
        fila.reserve(campos);
        for (int i = 0; i < campos; ++i)
            fila << rst.Fields(i);
        filas.push_back(std::move(fila));
    }
    if (rst.Fallo())
        return false;
    if (numero == 0) {
        auto *yo = const_cast<ModeloGrilla *>(this);
        yo->m_campos.clear();
        for (int i = 0; i < campos; ++i)
            yo->m_campos << rst.FieldName(i);
    }
    rst.Close();
    return true;
}

bool ModeloGrilla::Abro(const QString &sentencia, const QVariantList &valores, bool fatal)
{
    beginResetModel();
    m_sentencia = sentencia;
    m_valores = valores;
    m_paginas.clear();
    m_fallida = false;
    m_cantidad.reset();
    m_disponibles = 0;
    m_campos.clear();
    m_tipos.clear();
    m_largos.clear();
    std::vector<Fila> filas;
    const bool ok = leoPagina(0, filas, fatal ? AlFallar::Termino : AlFallar::Informo);
    if (ok) {
        const std::vector<const Esquema::Tabla *> tablas = tablasNombradas(m_sentencia);
        for (int i = 0; i < m_campos.size(); ++i) {
            const Esquema::Columna *descrita = columnaDescrita(tablas, m_campos[i]);
            std::optional<Tipo> tipo;
            if (descrita != nullptr)
                tipo = tipoDeEsquema(descrita->tipo);
            else {
                tipo = Tipo::Texto;
                for (const Fila &f : filas)
                    if (!f[i].isNull()) {
                        tipo = tipoDeValor(f[i]);
                        break;
                    }
            }
            m_tipos.push_back(*tipo);
            m_largos.push_back(descrita != nullptr && *tipo == Tipo::Texto ? descrita->largo : 0);
        }
        const int leidas = int(filas.size());
        // A statement read whole is its one page.
        if (!m_desempate)
            m_filasPorPagina = std::max(leidas, 1);
        if (leidas < m_filasPorPagina || !m_desempate)
            m_cantidad = leidas;
        m_disponibles = leidas;
        m_paginas.push_front({0, std::move(filas)});
    }
    if (m_columnas.empty())
        for (const QString &campo : std::as_const(m_campos))
            m_columnas.push_back({.DataField = campo, .Caption = campo});
    mapeoColumnas();
    endResetModel();
    return ok;
}

void ModeloGrilla::setColumnas(std::vector<ColumnaGrilla> columnas)
{
    beginResetModel();
    m_columnas = std::move(columnas);
    mapeoColumnas();
    endResetModel();
}

void ModeloGrilla::setColumna(int indice, const ColumnaGrilla &columna)
{
    if (indice < 0 || indice >= int(m_columnas.size()))
        return;
    m_columnas[std::size_t(indice)] = columna;
    m_campoDeColumna[std::size_t(indice)] = IndiceCampo(columna.DataField);
    Q_EMIT headerDataChanged(Qt::Horizontal, indice, indice);
    if (m_disponibles > 0)
        Q_EMIT dataChanged(index(0, indice), index(m_disponibles - 1, indice));
}

void ModeloGrilla::mapeoColumnas()
{
    m_campoDeColumna.clear();
    for (const ColumnaGrilla &c : m_columnas)
        m_campoDeColumna.push_back(IndiceCampo(c.DataField));
    m_alineaTitulos.resize(m_columnas.size(), Qt::AlignLeft);
    m_flechas.resize(m_columnas.size(), 0);
}

void ModeloGrilla::setAlineaTitulo(int columna, Qt::Alignment alineacion)
{
    if (columna < 0 || columna >= int(m_alineaTitulos.size()))
        return;
    m_alineaTitulos[std::size_t(columna)] = alineacion;
    Q_EMIT headerDataChanged(Qt::Horizontal, columna, columna);
}

void ModeloGrilla::setFlecha(int columna, int flecha)
{
    if (columna < 0 || columna >= int(m_flechas.size()))
        return;
    m_flechas[std::size_t(columna)] = flecha;
    Q_EMIT headerDataChanged(Qt::Horizontal, columna, columna);
}

int ModeloGrilla::IndiceCampo(const QString &nombre) const
{
    const QString buscado = sinTabla(nombre);
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].compare(buscado, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

SentenciaGrilla::Tipo ModeloGrilla::TipoCampo(const QString &nombre) const
{
    const int i = IndiceCampo(nombre);
    return i >= 0 && i < int(m_tipos.size()) ? m_tipos[std::size_t(i)] : Tipo::Texto;
}

int ModeloGrilla::LargoCampo(const QString &nombre) const
{
    const int i = IndiceCampo(nombre);
    return i >= 0 && i < int(m_largos.size()) ? m_largos[std::size_t(i)] : 0;
}

int ModeloGrilla::Cantidad() const
{
    if (m_cantidad)
        return *m_cantidad;
    Recordset rst;
    m_conexion.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM (") + m_sentencia + QStringLiteral(") TMOXCUENTA"),
        m_valores, rst, kSoloAdelante, m_conexion.UbicacionCursor, kTituloLectura);
    if (m_conexion.Fallo()) {
        informoFallo(m_conexion, kTituloLectura);
        return m_disponibles;
    }
    m_cantidad = rst.Eof() ? 0 : rst.Fields(0).toInt();
    return *m_cantidad;
}

bool ModeloGrilla::Vacio() const
{
    return m_disponibles == 0;
}

void ModeloGrilla::revelo(int hasta)
{
    if (hasta <= m_disponibles)
        return;
    beginInsertRows({}, m_disponibles, hasta - 1);
    m_disponibles = hasta;
    endInsertRows();
}

void ModeloGrilla::MuestroHasta(int filas)
{
    revelo(std::min(filas, Cantidad()));
}

void ModeloGrilla::MuestroTodas()
{
    revelo(Cantidad());
}

const ModeloGrilla::Pagina *ModeloGrilla::pagina(int numero) const
{
    for (auto it = m_paginas.begin(); it != m_paginas.end(); ++it)
        if (it->numero == numero) {
            m_paginas.splice(m_paginas.begin(), m_paginas, it);
            return &m_paginas.front();
        }
    if (m_fallida)
        return nullptr;
    std::vector<Fila> filas;
    if (!leoPagina(numero, filas, AlFallar::Informo)) {
        m_fallida = true;
        return nullptr;
    }
    m_paginas.push_front({numero, std::move(filas)});
    while (int(m_paginas.size()) > m_paginasRetenidas)
        m_paginas.pop_back();
    return &m_paginas.front();
}

QVariant ModeloGrilla::Valor(int fila, int campo) const
{
    if (fila < 0 || campo < 0 || campo >= m_campos.size())
        return {};
    const Pagina *p = pagina(fila / m_filasPorPagina);
    const std::size_t enPagina = std::size_t(fila % m_filasPorPagina);
    if (p == nullptr || enPagina >= p->filas.size())
        return {};
    return p->filas[enPagina][campo];
}

QVariant ModeloGrilla::Valor(int fila, const QString &campo) const
{
    return Valor(fila, IndiceCampo(campo));
}

std::optional<int> ModeloGrilla::BuscoFila(const QString &condicion, const QVariantList &valores,
                                           int desde, bool haciaArriba, bool incluida)
{
    // The rows numbered in the statement's own order, and the first (or last) that meets the
    // condition beyond the start; the database answers its position, so no row is walked here.
    const QString comparo = haciaArriba ? (incluida ? QStringLiteral("<=") : QStringLiteral("<"))
                                        : (incluida ? QStringLiteral(">=") : QStringLiteral(">"));
    const QString sentencia =
        QStringLiteral("SELECT TMOXFILA FROM (SELECT ROW_NUMBER() OVER () AS TMOXFILA, TMOXT.* "
                       "FROM (") +
        sentenciaOrdenada() + QStringLiteral(") TMOXT) TMOXU WHERE (") + condicion +
        QStringLiteral(") AND TMOXFILA ") + comparo + QStringLiteral(" ? ORDER BY TMOXFILA") +
        (haciaArriba ? QStringLiteral(" DESC ") : QStringLiteral(" ")) +
        Dialecto::Paginado(m_conexion.TipoDeBase);
    QVariantList todos = m_valores;
    todos << valores << QVariant(desde + 1)
          << Dialecto::ValoresPaginado(m_conexion.TipoDeBase, 0, 1);
    Recordset rst;
    m_conexion.OpenRecordset(sentencia, todos, rst, kSoloAdelante, m_conexion.UbicacionCursor,
                             QStringLiteral("Búsqueda"));
    if (m_conexion.Fallo()) {
        informoFallo(m_conexion, QStringLiteral("Búsqueda"));
        return std::nullopt;
    }
    if (rst.Eof())
        return -1;
    const int fila = rst.Fields(0).toInt() - 1;
    revelo(std::min(((fila / m_filasPorPagina) + 1) * m_filasPorPagina, Cantidad()));
    return fila;
}

int ModeloGrilla::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_disponibles;
}

int ModeloGrilla::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columnas.size());
}

int ModeloGrilla::campoDeColumna(int columna) const
{
    return columna >= 0 && columna < int(m_campoDeColumna.size())
               ? m_campoDeColumna[std::size_t(columna)]
               : -1;
}

QString ModeloGrilla::mostrado(int fila, int columna) const
{
    const int campo = campoDeColumna(columna);
    const QVariant v = Valor(fila, campo);
    if (v.isNull() || !v.isValid())
        return {};
    const ColumnaGrilla &c = m_columnas[std::size_t(columna)];
    switch (m_tipos[std::size_t(campo)]) {
    case Tipo::Fecha:
    case Tipo::FechaHora: {
        const QDateTime dt = FechaDelValor(v);
        if (!dt.isValid())
            return v.toString();
        return dt.time() == QTime(0, 0) ? FormatoFecha::Texto(dt.date()) : FormatoFecha::Texto(dt);
    }
    case Tipo::Numero:
        if (c.ValueItems.isEmpty() && !c.NumberFormat.isEmpty() &&
            !RutinasGenerales::EsMascaraDeTexto(c.NumberFormat))
            return RutinasGenerales::FormateoPatron(v.toDouble(), c.NumberFormat);
        if (c.ValueItems.isEmpty() && c.NumberFormat.isEmpty()) {
            QString texto = QString::number(v.toDouble(), 'g', 15);
            texto.replace(QLatin1Char('.'), RutinasGenerales::MarcasRegionales().decimal);
            return texto;
        }
        return TextoMostrado(c, v.toString());
    case Tipo::Texto:
        return TextoMostrado(c, v.toString());
    }
    return {};
}

QVariant ModeloGrilla::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_disponibles)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return mostrado(index.row(), index.column());
    case Qt::EditRole:
        return Valor(index.row(), campoDeColumna(index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columnas[std::size_t(index.column())].Alignment |
                                   Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        if (!m_estiloFila)
            return {};
        const EstiloFila estilo = m_estiloFila(index.row());
        const QColor &color = role == Qt::BackgroundRole ? estilo.fondo : estilo.texto;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    default:
        return {};
    }
}

void ModeloGrilla::setEstiloFila(EstiloDeFila estilo)
{
    m_estiloFila = std::move(estilo);
    if (m_disponibles > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_disponibles - 1, columnCount() - 1),
                           {Qt::BackgroundRole, Qt::ForegroundRole});
}

QVariant ModeloGrilla::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < int(m_columnas.size())) {
        const auto c = std::size_t(section);
        switch (role) {
        case Qt::DisplayRole:
            return m_columnas[c].Caption;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(m_alineaTitulos[c] | Qt::AlignVCenter);
        case Qt::DecorationRole:
            if (m_flechas[c] == 0)
                return {};
            return QApplication::style()->standardIcon(m_flechas[c] > 0 ? QStyle::SP_ArrowUp
                                                                        : QStyle::SP_ArrowDown);
        default:
            break;
        }
    }
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ModeloGrilla::canFetchMore(const QModelIndex &parent) const
{
    if (parent.isValid())
        return false;
    return !m_cantidad || m_disponibles < *m_cantidad;
}

void ModeloGrilla::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const int siguiente = m_disponibles / m_filasPorPagina;
    const Pagina *p = pagina(siguiente);
    if (p == nullptr) {
        // A page that cannot be read ends the rows offered (it has been reported).
        m_cantidad = m_disponibles;
        return;
    }
    const int leidas = int(p->filas.size());
    if (leidas < m_filasPorPagina)
        m_cantidad = siguiente * m_filasPorPagina + leidas;
    revelo(siguiente * m_filasPorPagina + leidas);
}
