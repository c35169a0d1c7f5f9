#pragma once

#include "RutinasGrilla.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <optional>

class BrowseGrid;
class EditFecha;
class QLabel;
class QLineEdit;
class QPushButton;

// "Consulta de Valores": the values (rows of VALOR) of the states and kinds a caller allows,
// due within a range, narrowed by value code; one is chosen, or several in mode "SV". The
// caller hands over the states in ParametrosTexto[0], the kinds in [1], the mode in [2] and the
// due dates in FechaDesdeParametro and FechaHastaParametro; a single choice comes back in
// ParametrosTexto[0] to [2] (code, branch, number), a multiple one in RespuestaConsulta (14
// characters a value), and Encontrado says whether anything was chosen.
class FRMConsValor final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsValor(QWidget *padre = nullptr);
    ~FRMConsValor() override;

    // The key of a value as callers use it.
    struct Clave
    {
        QString codigo, sucursal, numero;
        bool operator==(const Clave &) const = default;
    };
    struct Pedido
    {
        QString estados;
        QString tipos;
        bool multiple = false;
        QDate desde;
        QDate hasta;
    };
    // The typed form of the hand-over, for new callers: the values chosen (one in a single
    // choice), nullopt when nothing was.
    static std::optional<QList<Clave>> Elijo(QWidget *padre, const Pedido &pedido);

    // Builds the where part from the filter fields and the lists and opens the grid again.
    void AplicoFiltros();
    void Aceptar();
    void Cancelar();

    BrowseGrid *Table1() const { return m_tabla; }
    EditFecha *TXTFechaD() const { return m_desde; }
    EditFecha *TXTFechaH() const { return m_hasta; }
    QLineEdit *TXTCValor() const { return m_codigo; }
    QLabel *LBLSaldo(int indice) const { return indice == 1 ? m_saldoLocal : m_saldoExtr; }
    QLabel *LABEL1() const { return m_ayuda; }
    const EstadoGrilla &Estado() const { return m_estado; }

protected:
    void showEvent(QShowEvent *evento) override;
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    Clave claveDeFila(int fila) const;
    void sumoSeleccion();
    void conectoSeleccion();

    std::optional<QStringList> m_estados;
    std::optional<QStringList> m_tipos;
    bool m_multiple = false;
    EstadoGrilla m_estado;
    BrowseGrid *m_tabla;
    EditFecha *m_desde;
    EditFecha *m_hasta;
    QLineEdit *m_codigo;
    QLabel *m_ayuda;
    QLabel *m_saldoLocal;
    QLabel *m_saldoExtr;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QString m_codigoAplicado;
};
